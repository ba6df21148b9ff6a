// All: letters by frequency beside the usual English order.
#include "model/english.h"
#include "workbench/commands/command_table.h"
#include "workbench/reports/frequency_lists.h"

namespace workbench {

LoopStep runAll(SolverState& state) {
    const model::LetterStatistics& s = state.statistics;
    showRankedCounts(s.sortedLetterCount, s.letterOrder, s.letterTotal, model::englishLetterOrder,
                     "ALL LETTERS IN FREQUENCY ORDER.");
    return LoopStep::Continue;
}

} // namespace workbench
