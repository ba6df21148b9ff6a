// Last: last letters of words by frequency beside the usual English order.
#include "model/english.h"
#include "workbench/commands/command_table.h"
#include "workbench/reports/frequency_lists.h"

namespace workbench {

LoopStep runLast(SolverState& state) {
    const model::LetterStatistics& s = state.statistics;
    showRankedCounts(s.lastCount, s.lastOrder, s.lastTotal, model::englishLastLetterOrder,
                     "ALL LAST LETTERS IN FREQUENCY ORDER.");
    return LoopStep::Continue;
}

} // namespace workbench
