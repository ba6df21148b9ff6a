// Data: the commonest short words and the successive-vowel table.
#include "workbench/commands/command_table.h"
#include "workbench/reports/reference_data.h"

namespace workbench {

LoopStep runData(SolverState&) {
    showReferenceData();
    return LoopStep::Continue;
}

} // namespace workbench
