// QUIT: the end of the command loop.
#include "workbench/commands/command_table.h"

namespace workbench {

LoopStep runQuit(SolverState&) {
    return LoopStep::Quit;
}

} // namespace workbench
