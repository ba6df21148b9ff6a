// Ideas: suggestions for the cipher letters not yet in the key, from English frequencies.
#include "model/english.h"
#include "workbench/commands/command_table.h"
#include "workbench/reports/suggestions.h"

namespace workbench {

namespace {
// How far a cipher letter's share may be from a plain letter's, in per cent.
constexpr double ideasTolerance = 1.0;
} // namespace

LoopStep runIdeas(SolverState& state) {
    showSuggestions(model::englishFrequency, state.statistics.letterCount,
                    state.statistics.letterTotal, ideasTolerance, state.keyTable,
                    "SUGGESTIONS FOR REMAINING LETTERS.");
    return LoopStep::Continue;
}

} // namespace workbench
