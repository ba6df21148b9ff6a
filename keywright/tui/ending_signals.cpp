/*
 * The caught signal, the descriptor to wake and the earlier handlers live in statics, because a
 * signal handler is given no context of its own.
 */
#include "keywright/tui/ending_signals.h"

#include "platform/default_signal.h"
#include "platform/wake_pipe.h"

#include <csignal>

namespace tui {
namespace {

constexpr int caughtSignals[] = {SIGTERM, SIGHUP};
constexpr int caughtCount = sizeof caughtSignals / sizeof caughtSignals[0];

volatile std::sig_atomic_t caught = 0;
int wakeDescriptor = -1;
struct sigaction previous[caughtCount];

void onEndingSignal(int signalNumber) {
    caught = signalNumber;
    // The next one goes where it went before: the workbench may be stuck.
    for (int i = 0; i < caughtCount; ++i) {
        sigaction(caughtSignals[i], &previous[i], nullptr);
    }
    platform::wakeUp(wakeDescriptor);
}

} // namespace

void catchEndingSignals(int wakeFd) {
    // Stored before any handler goes in, since a signal can arrive as soon as one is installed.
    wakeDescriptor = wakeFd;
    for (int i = 0; i < caughtCount; ++i) {
        sigaction(caughtSignals[i], nullptr, &previous[i]);
        if (previous[i].sa_handler == SIG_IGN) {
            continue; // left ignored, as the caller wanted (nohup and the like)
        }
        struct sigaction action {};
        action.sa_handler = onEndingSignal;
        sigemptyset(&action.sa_mask);
        for (const int other : caughtSignals) {
            // Each signal holds back the other while the handler runs, so the second cannot break
            // in while the earlier handlers are being put back.
            sigaddset(&action.sa_mask, other);
        }
        sigaction(caughtSignals[i], &action, nullptr);
    }
}

int endingSignalCaught() {
    return caught;
}

void endByCaughtSignal() {
    const int signalNumber = caught;
    if (signalNumber == 0) {
        return;
    }
    platform::raiseWithDefaultAction(signalNumber);
}

} // namespace tui
