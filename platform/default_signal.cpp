/*
 * Restores a signal's default action, then unblocks the signal before raising it, since a blocked
 * one would only stay pending.
 */
#include "platform/default_signal.h"

#include <csignal>

namespace platform {

void raiseWithDefaultAction(int signalNumber) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signalNumber, &action, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signalNumber);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(signalNumber);
}

} // namespace platform
