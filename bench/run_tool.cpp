/*
 * Builds the paths of the programs and runs one to its end in a forked child, so the directory
 * change and the redirected streams leave the caller untouched.
 */
#include "bench/run_tool.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

std::string programPath(const char* name) {
    return std::string(KEYWRIGHT_BIN_DIR) + "/" + name;
}

int runTool(const std::string& program, const char* argument, const std::string& dir) {
    const pid_t child = fork();
    if (child < 0) {
        return -1;
    }
    if (child == 0) {
        const int devNull = open("/dev/null", O_RDWR);
        if (devNull < 0 || chdir(dir.c_str()) != 0) {
            _exit(127);
        }
        dup2(devNull, STDIN_FILENO);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        close(devNull);
        execl(program.c_str(), program.c_str(), argument, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    // A failed open, chdir or execl in the child comes back as 127; -1 means no fork or death by a
    // signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace bench
