/*
 * Gives end-to-end tests a temporary directory and a way to run a program in it through pipes.
 * runProgram forks, connects the child's three standard streams to pipes, and serves them all from
 * one poll loop until both outputs close or the time limit passes; then it reaps the child and
 * records its exit status or signal. The directory and file helpers prepare the input and read
 * back what a program left behind. Problems in these helpers are reported as test failures, and
 * several of them let the test go on.
 */
#include "tests/e2e/support/run_program.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace e2e {

ScratchDir::ScratchDir() {
    // mkdtemp replaces the six X characters in place, so pattern holds the real name afterwards.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "keywright-e2e-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a scratch directory";
    }
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // Make everything writable again so that tests of read-only files can be cleaned up.
    for (auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
        // Write permission is added to a directory before the iteration steps down into it, and
        // deleting an entry needs that permission on the directory that holds it.
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
    // The iteration visits only what lies below path_, so the top directory needs its own call.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void ScratchDir::write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
    out << bytes;
    // A fatal assertion ends this method only; the calling test carries on with the failure
    // recorded.
    ASSERT_TRUE(out.good()) << "cannot write " << name;
}

std::string ScratchDir::read(const std::string& name) const {
    return readFile(file(name));
}

// A missing file and an empty one look the same to the caller; ScratchDir::exists tells them
// apart.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> namesIn(const std::string& directory) {
    // The set sorts the names, so comparisons do not depend on the order in which the directory
    // lists them.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

bool ScratchDir::exists(const std::string& name) const {
    return std::filesystem::exists(file(name));
}

std::string programPath(const std::string& name) {
    // The three directory macros must be defined by the build; without them this does not compile.
    return std::string(KEYWRIGHT_BIN_DIR) + "/" + name;
}

std::string sourcePath(const std::string& relative) {
    return std::string(KEYWRIGHT_SOURCE_DIR) + "/" + relative;
}

std::string buildDir() {
    return std::string(KEYWRIGHT_BUILD_DIR);
}

RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& dir, const std::string& input, int timeoutSeconds) {
    RunResult result;
    int inPipe[2], outPipe[2], errPipe[2];
    if (::pipe(inPipe) != 0 || ::pipe(outPipe) != 0 || ::pipe(errPipe) != 0) {
        ADD_FAILURE() << "pipe failed";
        return result;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(inPipe[0], 0);
        ::dup2(outPipe[1], 1);
        ::dup2(errPipe[1], 2);
        // The child must drop its copy of the input pipe's write end, or it would never see the
        // end of its own standard input.
        for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) {
            ::close(fd);
        }
        // Only the child changes directory. A relative program path would be looked up from there.
        // Status 126 means the directory could not be entered and 127 that the program could not
        // be started; _exit skips the test process's own exit handlers and buffered output.
        if (::chdir(dir.c_str()) != 0) {
            ::_exit(126);
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const auto& a : args) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        ::setenv("LC_ALL", "C.UTF-8", 1);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(inPipe[0]);
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    ::signal(SIGPIPE, SIG_IGN);
    std::size_t written = 0;
    // Empty input means an immediate end of file. Otherwise the pipe is made non-blocking, so a
    // child that is slow to read cannot hold up the draining of its output. The value -1 marks the
    // pipe as closed for the loop below.
    if (input.empty()) {
        ::close(inPipe[1]);
        inPipe[1] = -1;
    } else {
        ::fcntl(inPipe[1], F_SETFL, O_NONBLOCK);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    bool outOpen = true, errOpen = true;
    // The loop ends when both outputs are at their end, even if some input has not been sent.
    while (outOpen || errOpen) {
        pollfd fds[3];
        int n = 0;
        if (outOpen)
            fds[n++] = {outPipe[0], POLLIN, 0};
        if (errOpen)
            fds[n++] = {errPipe[0], POLLIN, 0};
        if (inPipe[1] >= 0)
            fds[n++] = {inPipe[1], POLLOUT, 0};
        // Waking at least every 100 ms lets the deadline be checked even when the program is
        // silent.
        const int ready = ::poll(fds, n, 100);
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ADD_FAILURE() << program << " did not end within " << timeoutSeconds << " s";
            break;
        }
        if (ready <= 0) {
            continue;
        }
        for (int k = 0; k < n; ++k) {
            // Any event counts, not just POLLIN, because a closed pipe may be reported as a
            // hang-up alone; the read below then returns 0.
            if (fds[k].revents == 0)
                continue;
            if (fds[k].fd == inPipe[1]) {
                const ssize_t w =
                    ::write(inPipe[1], input.data() + written, input.size() - written);
                if (w > 0)
                    written += static_cast<std::size_t>(w);
                // A failed write, such as one to a program that stopped reading, ends the input
                // quietly. SIGPIPE is ignored, so it does not kill the test.
                if (w < 0 || written == input.size()) {
                    ::close(inPipe[1]);
                    inPipe[1] = -1;
                }
                continue;
            }
            char buffer[65536];
            const ssize_t r = ::read(fds[k].fd, buffer, sizeof buffer);
            if (r <= 0) {
                if (fds[k].fd == outPipe[0])
                    outOpen = false;
                else
                    errOpen = false;
                continue;
            }
            (fds[k].fd == outPipe[0] ? result.out : result.err)
                .append(buffer, static_cast<std::size_t>(r));
        }
    }
    if (inPipe[1] >= 0)
        ::close(inPipe[1]);
    ::close(outPipe[0]);
    ::close(errPipe[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A program killed at the time limit leaves status at -1 and signal at 9.
    if (WIFEXITED(status)) {
        result.status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
    }
    return result;
}

} // namespace e2e
