// keywright: the full-window workbench (`keywright FILE`) and the automatic solver
// (`keywright solve ...`). This file only chooses between the two faces, and makes sure that
// what either printed reached standard output.
#include "keywright/solve/solve_command.h"
#include "keywright/tui/run_workbench.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const int status = argc >= 2 && std::strcmp(argv[1], "solve") == 0
                           ? solve::runSolveCommand(argc - 1, argv + 1)
                           : tui::runWorkbench(argc, argv);
    // A reading, a help text or a version that could not be written whole (a full disk, a
    // closed pipe) is a failure, never a success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::fprintf(stderr, "keywright: cannot write the output: %s\n", std::strerror(errno));
        return 1;
    }
    return status;
}
