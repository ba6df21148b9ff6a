/*
 * Runs a program behind a pseudo-terminal and keeps everything it writes. After start, the waits
 * and finish read through pump, which appends to one growing buffer and sets ended_ once the
 * terminal is closed; the offsets taken by waitFor count from the start of that buffer. finish or
 * the destructor reaps the child, and only then are its status and resource usage filled in. An
 * object serves one start, since neither the buffer nor ended_ is ever reset.
 */
#include "bench/pty_session.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

int millisecondsSince(Clock::time_point start) {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

} // namespace

PtySession::~PtySession() {
    if (child_ > 0) {
        reap(true);
    }
    if (master_ >= 0) {
        close(master_);
    }
}

bool PtySession::start(const std::string& program, const char* argument, const std::string& dir) {
    struct winsize size {};
    size.ws_row = 25;
    size.ws_col = 80;
    started_ = Clock::now();
    // The child's standard streams are the other end of master_. A chdir or execl that fails there
    // still lets start return true; it shows later as exit status 127, which makes finish false.
    child_ = forkpty(&master_, nullptr, nullptr, &size);
    if (child_ < 0) {
        return false;
    }
    if (child_ == 0) {
        setenv("TERM", "xterm-256color", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        if (chdir(dir.c_str()) != 0) {
            _exit(127);
        }
        execl(program.c_str(), program.c_str(), argument, static_cast<char*>(nullptr));
        _exit(127);
    }
    // pump reads until EAGAIN, so a blocking descriptor would hang it once the output is drained.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    return true;
}

bool PtySession::pump(int timeoutMs) {
    if (ended_) {
        return false;
    }
    struct pollfd wanted {};
    wanted.fd = master_;
    wanted.events = POLLIN;
    // A timeout or an interrupted poll is not the end of the output, so the callers keep their own
    // clocks.
    if (poll(&wanted, 1, timeoutMs) <= 0) {
        return true;
    }
    char block[65536];
    for (;;) {
        const ssize_t got = read(master_, block, sizeof block);
        if (got > 0) {
            output_.append(block, static_cast<std::size_t>(got));
            continue;
        }
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0 && errno == EAGAIN) {
            return true;
        }
        ended_ = true; // EOF or EIO: the child has closed the terminal
        return false;
    }
}

bool PtySession::waitFor(const char* text, std::size_t from, int timeoutMs) {
    const Clock::time_point start = Clock::now();
    const std::size_t length = std::strlen(text);
    std::size_t searchFrom = from;
    for (;;) {
        if (output_.find(text, searchFrom) != std::string::npos) {
            lastMatch_ = Clock::now();
            return true;
        }
        // Only the bytes that arrive next, and the tail a match could start in, are new.
        if (output_.size() > from + length) {
            // A match may straddle two reads: for a 21-byte text with 1000 bytes held, the next
            // search resumes at 979.
            searchFrom = output_.size() - length;
        }
        const int left = timeoutMs - millisecondsSince(start);
        if (left <= 0 || !pump(left)) {
            // The pump that meets the end may have appended the last bytes just before, so they
            // are searched too.
            if (output_.find(text, searchFrom) != std::string::npos) {
                lastMatch_ = Clock::now();
                return true;
            }
            return false;
        }
    }
}

bool PtySession::waitQuiet(int quietMs, int maxMs) {
    const Clock::time_point start = Clock::now();
    std::size_t seen = output_.size();
    Clock::time_point lastOutput = Clock::now();
    // If nothing arrives, lastOutput_ is the start of this wait, not a time left from an earlier
    // one.
    lastOutput_ = lastOutput;
    for (;;) {
        if (millisecondsSince(lastOutput) >= quietMs) {
            return true;
        }
        if (millisecondsSince(start) >= maxMs) {
            return false;
        }
        // Short slices let both limits be checked often: with quietMs 100 and the last output 30
        // ms in, the wait ends near 130 ms. A closed terminal counts as quiet.
        if (!pump(5)) {
            return true;
        }
        if (output_.size() != seen) {
            seen = output_.size();
            lastOutput = Clock::now();
            lastOutput_ = lastOutput;
        }
    }
}

bool PtySession::send(const char* bytes) {
    std::size_t length = std::strlen(bytes);
    while (length > 0) {
        const ssize_t put = write(master_, bytes, length);
        // A full terminal is relieved by draining output, since a child blocked on writing would
        // not read its input.
        if (put < 0 && (errno == EAGAIN || errno == EINTR)) {
            pump(1);
            continue;
        }
        if (put <= 0) {
            return false;
        }
        bytes += put;
        length -= static_cast<std::size_t>(put);
    }
    return true;
}

bool PtySession::finish(int timeoutMs) {
    const Clock::time_point start = Clock::now();
    while (!ended_ && millisecondsSince(start) < timeoutMs) {
        pump(timeoutMs - millisecondsSince(start));
    }
    const bool ended = ended_;
    // A child that closed the terminal is waited for without a kill, which preserves its own exit
    // status.
    reap(!ended);
    return ended && WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
}

void PtySession::reap(bool killFirst) {
    if (child_ <= 0) {
        return;
    }
    if (killFirst) {
        kill(child_, SIGKILL);
    }
    while (wait4(child_, &status_, 0, &usage_) < 0 && errno == EINTR) {
    }
    // Clearing the pid keeps the destructor from killing or waiting for it again.
    child_ = -1;
}

} // namespace bench
