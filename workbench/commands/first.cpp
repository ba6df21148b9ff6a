// First: first letters of words by frequency beside the usual English order.
#include "model/english.h"
#include "workbench/commands/command_table.h"
#include "workbench/reports/frequency_lists.h"

namespace workbench {

LoopStep runFirst(SolverState& state) {
    const model::LetterStatistics& s = state.statistics;
    showRankedCounts(s.firstCount, s.firstOrder, s.firstTotal, model::englishFirstLetterOrder,
                     "ALL FIRST LETTERS IN FREQUENCY ORDER.");
    return LoopStep::Continue;
}

} // namespace workbench
