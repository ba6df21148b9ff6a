// keywright: `keywright solve ...` runs the automatic solver; --help and --version print.
#include "keywright/solve/solve_command.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* usage = "Usage: keywright solve [OPTIONS] FILE   solve a cryptogram\n"
                              "       keywright --help | --version\n"
                              "See keywright solve --help for the solver's options.\n";

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "solve") == 0) {
        return keywright::runSolveCommand(argc - 1, argv + 1);
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("keywright %s\n", KEYWRIGHT_VERSION);
        return 0;
    }
    std::fputs("keywright: the workbench is not built in this version; use keywright solve FILE\n",
               stderr);
    return 1;
}
