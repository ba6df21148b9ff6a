// The workbench face of keywright: `keywright [--fresh] FILE`, `--help`, `--version`.
#pragma once

namespace tui {

// Runs the workbench on the command line's arguments and returns the exit status.
int runWorkbench(int argc, char** argv);

} // namespace tui
