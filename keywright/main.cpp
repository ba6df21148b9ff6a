// keywright: the full-window workbench (`keywright FILE`) and the automatic solver
// (`keywright solve ...`). This file only chooses between the two faces.
#include "keywright/tui/run_workbench.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "solve") == 0) {
        std::fputs("keywright: solve is not built in this version\n", stderr);
        return 1;
    }
    return runWorkbench(argc, argv);
}
