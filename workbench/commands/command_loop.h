// The command area at the bottom of the main screen and the loop that runs the commands.
#pragma once

#include "workbench/core/keys.h"
#include "workbench/core/solver_state.h"

namespace workbench {

// Draws the file name, the menu rows and "Command ?", then reads a command key.
CommandCode commandPrompt(const char* fileName);
// Runs commands until the user quits.
void runCommandLoop(SolverState& state);

} // namespace workbench
