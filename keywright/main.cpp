// keywright: the full-window workbench (`keywright FILE`), the automatic solver
// (`keywright solve ...`) and the browser face (`keywright serve ...`). This file only chooses
// between the faces, and makes sure that what any of them printed reached standard output.
#include "keywright/solve/solve_command.h"
#include "keywright/tui/run_workbench.h"
#ifdef KEYWRIGHT_SERVE
#include "keywright/web/serve_command.h"
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

int runServe(int argc, char** argv) {
#ifdef KEYWRIGHT_SERVE
    return web::runServeCommand(argc, argv);
#else
    (void)argc;
    (void)argv;
    std::fputs("keywright serve: this keywright was built without the browser face; install "
               "libcpp-httplib-dev and nlohmann-json3-dev (bash scripts/setup.sh) and build it "
               "again\n",
               stderr);
    return 1;
#endif
}

} // namespace

int main(int argc, char** argv) {
    const bool solving = argc >= 2 && std::strcmp(argv[1], "solve") == 0;
    const bool serving = argc >= 2 && std::strcmp(argv[1], "serve") == 0;
    const int status = solving   ? solve::runSolveCommand(argc - 1, argv + 1)
                       : serving ? runServe(argc - 1, argv + 1)
                                 : tui::runWorkbench(argc, argv);
    // A reading, a help text or a version that could not be written whole (a full disk, a
    // closed pipe) is a failure, never a success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::fprintf(stderr, "keywright: cannot write the output: %s\n", std::strerror(errno));
        return 1;
    }
    return status;
}
