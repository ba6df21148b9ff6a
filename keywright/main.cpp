// keywright: the full-window workbench (`keywright FILE`) and the automatic solver
// (`keywright solve ...`). This file only chooses between the two faces.
#include "keywright/solve/solve_command.h"
#include "keywright/tui/run_workbench.h"

#include <cstring>

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "solve") == 0) {
        return keywright::runSolveCommand(argc - 1, argv + 1);
    }
    return runWorkbench(argc, argv);
}
