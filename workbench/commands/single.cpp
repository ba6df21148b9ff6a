// Single: one-letter words by frequency beside the usual English order.
#include "model/english.h"
#include "workbench/commands/command_table.h"
#include "workbench/reports/frequency_lists.h"

namespace workbench {

LoopStep runSingle(SolverState& state) {
    const model::LetterStatistics& s = state.statistics;
    showRankedCounts(s.singleCount, s.singleOrder, s.singleTotal, model::englishSingleWordOrder,
                     "ALL SINGLE WORDS IN FREQUENCY ORDER.");
    return LoopStep::Continue;
}

} // namespace workbench
