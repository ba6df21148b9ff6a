// Giving the terminal back on every way out that skips the program's own stop: exit, and the
// signals that end or stop the program. The handlers use only async-signal-safe calls:
// tcsetattr, write, sigaction, sigprocmask and raise.
#include "platform/default_signal.h"
#include "platform/terminal_internal.h"
#include "platform/write_all.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <signal.h>
#include <unistd.h>

namespace platform::detail {

// Records what must be undone on the terminal and undoes it when the program exits, stops or is
// ended by a signal. Normal code stores the modes and byte strings through setRestoreModes and
// setRestoreBytes, and the handlers read them back through restoreTerminalNow. Each stored item
// has a flag or length that is zero while the item is absent or being changed, so a handler never
// acts on a half-copied one.
volatile std::sig_atomic_t redrawPending = 0;

namespace {

termios savedModes{};
termios activeModes{};
volatile std::sig_atomic_t haveModes = 0;

std::array<char, 512> leaveBytes{};
std::array<char, 512> enterBytes{};
volatile std::sig_atomic_t leaveLength = 0;
volatile std::sig_atomic_t enterLength = 0;

bool handlersInstalled = false;
bool resizeInstalled = false;

constexpr int endingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV,
                                 SIGBUS,  SIGFPE, SIGILL, SIGABRT};

void onEndingSignal(int signalNumber) {
    restoreTerminalNow();
    // The handler was installed with SA_RESETHAND | SA_NODEFER: this raise ends the program
    // with the signal's default action.
    raise(signalNumber);
}

void onStop(int /*signalNumber*/) {
    const int savedErrno = errno;
    // The terminal goes back to the shell before the stop, because nothing here runs again until
    // the program is continued.
    restoreTerminalNow();
    raiseWithDefaultAction(SIGTSTP);
    // Here again after SIGCONT: take the terminal once more.
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = onStop;
    sigaction(SIGTSTP, &action, nullptr);
    if (haveModes != 0) {
        tcsetattr(STDIN_FILENO, TCSANOW, &activeModes);
    }
    // Console tools record modes but no bytes, so after a continue they get just their modes back
    // and no redraw is asked for.
    if (enterLength > 0) {
        writeToTerminal(enterBytes.data(), static_cast<std::size_t>(enterLength));
        redrawPending = 1;
    }
    errno = savedErrno;
}

// startTerminal registers its own exit hook after this one, and exit hooks run in reverse order,
// so the full stop comes first and leaves nothing to restore here.
void onExit() {
    restoreTerminalNow();
}

void onResize(int /*signalNumber*/) {
    // Setting the flag is enough: the signal also breaks off a waiting poll with EINTR, and the
    // key loop then sees the flag and draws again.
    redrawPending = 1;
}

} // namespace

void writeToTerminal(const char* bytes, std::size_t length) {
    std::size_t written = 0;
    writeAll(STDOUT_FILENO, {bytes, length}, written);
}

void setRestoreModes(const termios* saved, const termios* active) {
    // Cleared before the copies and set after them: a signal in between finds 0 and leaves the
    // modes alone.
    haveModes = 0;
    if (saved != nullptr && active != nullptr) {
        savedModes = *saved;
        activeModes = *active;
        haveModes = 1;
    }
}

void setRestoreBytes(const char* leave, std::size_t leaveCount, const char* enter,
                     std::size_t enterCount) {
    leaveLength = 0;
    enterLength = 0;
    // A string longer than 512 bytes is not stored at all, since a cut one could end inside an
    // escape sequence; its length stays 0.
    if (leave != nullptr && leaveCount <= leaveBytes.size()) {
        std::memcpy(leaveBytes.data(), leave, leaveCount);
        leaveLength = static_cast<std::sig_atomic_t>(leaveCount);
    }
    if (enter != nullptr && enterCount <= enterBytes.size()) {
        std::memcpy(enterBytes.data(), enter, enterCount);
        enterLength = static_cast<std::sig_atomic_t>(enterCount);
    }
}

void restoreTerminalNow() {
    // A handler may interrupt code about to read errno, so the value is put back at the end.
    const int savedErrno = errno;
    if (leaveLength > 0) {
        writeToTerminal(leaveBytes.data(), static_cast<std::size_t>(leaveLength));
    }
    if (haveModes != 0) {
        tcsetattr(STDIN_FILENO, TCSANOW, &savedModes);
    }
    errno = savedErrno;
}

void installRestoreHandlers() {
    if (handlersInstalled) {
        return;
    }
    handlersInstalled = true;
    std::atexit(onExit);
    for (int signalNumber : endingSignals) {
        struct sigaction previous {};
        sigaction(signalNumber, nullptr, &previous);
        if (previous.sa_handler == SIG_IGN) {
            continue; // left ignored, as the caller wanted (nohup and the like)
        }
        struct sigaction action {};
        action.sa_handler = onEndingSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND | SA_NODEFER;
        sigaction(signalNumber, &action, nullptr);
    }
    struct sigaction previous {};
    sigaction(SIGTSTP, nullptr, &previous);
    if (previous.sa_handler != SIG_IGN) {
        struct sigaction action {};
        action.sa_handler = onStop;
        sigemptyset(&action.sa_mask);
        sigaction(SIGTSTP, &action, nullptr);
    }
}

void installResizeHandler() {
    if (resizeInstalled) {
        return;
    }
    resizeInstalled = true;
    struct sigaction action {};
    action.sa_handler = onResize;
    sigemptyset(&action.sa_mask);
    sigaction(SIGWINCH, &action, nullptr);
}

} // namespace platform::detail
