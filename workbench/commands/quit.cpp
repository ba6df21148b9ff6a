// QUIT: the end of the command loop.
#include "workbench/commands/command_table.h"

LoopStep runQuit(SolverState&) {
    return LoopStep::Quit;
}
