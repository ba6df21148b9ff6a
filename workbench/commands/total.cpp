// Total: the letter counts in alphabetical order.
#include "workbench/commands/command_table.h"
#include "workbench/reports/frequency_lists.h"

namespace workbench {

LoopStep runTotal(SolverState& state) {
    showAlphabeticalCounts(state.statistics.letterCount, state.statistics.letterTotal,
                           "ALL LETTERS IN ALPHABETICAL ORDER.");
    return LoopStep::Continue;
}

} // namespace workbench
