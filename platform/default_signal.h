// A signal raised again with its default action, as if no handler had caught it: the program
// ends (or stops, for SIGTSTP) the way the signal would have ended it.
#pragma once

namespace platform {

// Sets the signal's default action, unblocks it and raises it. Safe inside a signal handler.
// Returns only where the default action lets the program go on (after SIGCONT for a stop).
void raiseWithDefaultAction(int signalNumber);

} // namespace platform
