// The keyboard watched while the workbench is busy: a thread reads the terminal into the
// workbench's key decoder and looks at each key as it comes. Ctrl-C and the quit key end
// the program there and then (the main thread may be waiting on a pipe that never speaks);
// the other keys are handed to the keyboard for its next reads.
#include "platform/terminal.h"
#include "platform/terminal_internal.h"
#include "platform/write_all.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

constexpr int ctrlC = 3;
constexpr int interruptedStatus = 130; // as a shell reports a program ended by Ctrl-C

std::thread watcher;
std::array<int, 2> wakePipe{-1, -1};
sigset_t mainThreadMask{};

[[noreturn]] void endNow(int status) {
    stopTerminal(false);
    std::fflush(stdout);
    std::_Exit(status);
}

// Looks at the decoded keys: ends the program for Ctrl-C and the quit key, keeps the rest.
class KeyLook {
  public:
    void take(KeyDecoder& decoder) {
        for (int byte = decoder.next(); byte >= 0; byte = decoder.next()) {
            if (scanDue_) {
                scanDue_ = false;
                if (byte == scancode::shiftF1) {
                    endNow(0);
                }
                keep(0);
                keep(static_cast<unsigned char>(byte));
            } else if (byte == 0) {
                scanDue_ = true;
            } else if (byte == ctrlC) {
                endNow(interruptedStatus);
            } else {
                keep(static_cast<unsigned char>(byte));
            }
        }
    }

    void handOver() { detail::keepTypedAhead(kept_.data(), kept_.size()); }

  private:
    // Every key typed meanwhile is kept, however many: none is dropped.
    void keep(unsigned char byte) { kept_.push_back(byte); }

    std::vector<unsigned char> kept_;
    bool scanDue_ = false;
};

void watch() {
    // Signals (a resize, say) are taken here, not by the busy main thread.
    pthread_sigmask(SIG_SETMASK, &mainThreadMask, nullptr);
    KeyDecoder& decoder = detail::terminalKeyDecoder();
    KeyLook look;
    for (;;) {
        std::array<pollfd, 2> wait{{{STDIN_FILENO, POLLIN, 0}, {wakePipe[0], POLLIN, 0}}};
        const int ready =
            poll(wait.data(), wait.size(), decoder.holding() ? detail::escapePauseMs : -1);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready < 0 || (wait[1].revents & (POLLIN | POLLHUP)) != 0) {
            break;
        }
        if (ready == 0) {
            decoder.pause();
        } else if (!detail::readReadyBytes(decoder)) {
            look.take(decoder);
            break; // the terminal has gone: the next key read deals with that
        }
        look.take(decoder);
    }
    look.handOver();
}

} // namespace

void startKeyWatch() {
    if (!detail::terminalActive() || watcher.joinable()) {
        return;
    }
    if (pipe2(wakePipe.data(), O_CLOEXEC) != 0) {
        return;
    }
    detail::terminalKeyDecoder(); // filled here, before the thread uses it
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &mainThreadMask);
    watcher = std::thread(watch);
    // The resize signal goes to the watcher while the main thread is busy.
    sigset_t busy = mainThreadMask;
    sigaddset(&busy, SIGWINCH);
    pthread_sigmask(SIG_SETMASK, &busy, nullptr);
}

void stopKeyWatch() {
    if (!watcher.joinable()) {
        return;
    }
    const char wake = 1;
    std::size_t written = 0;
    writeAll(wakePipe[1], {&wake, 1}, written);
    watcher.join();
    close(wakePipe[0]);
    close(wakePipe[1]);
    wakePipe = {-1, -1};
    pthread_sigmask(SIG_SETMASK, &mainThreadMask, nullptr);
}

} // namespace platform
