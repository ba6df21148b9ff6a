/*
 * Puts the terminal back once, whether the program leaves through exit or through a signal. The
 * modes must be saved before arming, because the restore writes back whatever savedModes holds.
 * Arming stores the leave bytes and installs the handlers; both ways out then share one restore,
 * which does nothing while the armed flag is clear.
 */
#include "keywright/tui/terminal_restore.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <termios.h>
#include <unistd.h>

namespace tui {
namespace {

constexpr int endingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV,
                                 SIGBUS,  SIGFPE, SIGILL, SIGABRT};

termios savedModes{};
std::array<char, 256> leaveBytes{};
std::size_t leaveLength = 0;
volatile std::sig_atomic_t armed = 0;
bool atExitInstalled = false;

void restoreNow() {
    if (armed == 0) {
        return;
    }
    // Cleared before the write, so that a signal arriving midway, or a later exit, does not start
    // the restore again.
    armed = 0;
    std::size_t done = 0;
    while (done < leaveLength) {
        const ssize_t n = ::write(STDOUT_FILENO, leaveBytes.data() + done, leaveLength - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedModes);
}

void onEndingSignal(int signalNumber) {
    restoreNow();
    // Installed with SA_RESETHAND: this ends the program with the signal's own action.
    std::raise(signalNumber);
}

void onExit() {
    restoreNow();
}

} // namespace

bool rememberTerminalModes() {
    return ::tcgetattr(STDIN_FILENO, &savedModes) == 0;
}

void armTerminalRestore(const char* leaveSequence) {
    leaveLength = std::min(std::strlen(leaveSequence), leaveBytes.size());
    std::memcpy(leaveBytes.data(), leaveSequence, leaveLength);
    armed = 1;
    // An exit handler cannot be withdrawn, so one registration serves every later arming.
    if (!atExitInstalled) {
        std::atexit(onExit);
        atExitInstalled = true;
    }
    for (const int signalNumber : endingSignals) {
        struct sigaction action {};
        action.sa_handler = onEndingSignal;
        // SA_NODEFER leaves the signal unblocked inside its handler, so the raise there acts at
        // once.
        action.sa_flags = SA_RESETHAND | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        sigaction(signalNumber, &action, nullptr);
    }
}

void disarmTerminalRestore() {
    armed = 0;
}

} // namespace tui
