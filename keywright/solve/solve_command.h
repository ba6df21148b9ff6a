// `keywright solve FILE`: the automatic solver's command. argv[0] is "solve"; the options
// follow. Prints the best reading (or the --top best, each with its score) and returns the
// exit status: 0, or 1 after one line on standard error for bad input.
#pragma once

namespace solve {

int runSolveCommand(int argc, char** argv);

} // namespace solve
