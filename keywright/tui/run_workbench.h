// The workbench face of keywright: `keywright [--fresh] FILE`, `--help`, `--version`.
#pragma once

// Runs the workbench on the command line's arguments and returns the exit status.
int runWorkbench(int argc, char** argv);
