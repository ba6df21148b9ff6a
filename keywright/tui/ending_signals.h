// SIGTERM and SIGHUP end the workbench in good order rather than at once, so that what is
// still to be saved is written: the handler only notes the signal and wakes the key loop,
// which then quits as Ctrl-Q does. A second such signal goes to the handlers installed
// before (which give the terminal back and end the program). Installed after the terminal
// is taken, over the terminal's own handlers for these two signals.
#pragma once

namespace tui {

// Catches SIGTERM and SIGHUP from now on; wakeFd is written to when one arrives.
void catchEndingSignals(int wakeFd);
// The signal caught, or 0.
int endingSignalCaught();
// Ends the program by the caught signal's own default action, so that whoever sent it sees
// the program ended by it. Returns only when no signal was caught.
void endByCaughtSignal();

} // namespace tui
