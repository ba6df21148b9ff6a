// Giving the terminal back when the program ends without stopping the workbench: on exit
// and on the signals that end the program. The signal handlers use only async-signal-safe
// calls (tcsetattr, write, sigaction, raise).
#pragma once

namespace tui {

// Remembers the terminal's modes as they are before curses changes them; false when standard
// input is no terminal.
bool rememberTerminalModes();
// Remembers the bytes that end the full-window display and installs the handlers.
void armTerminalRestore(const char* leaveSequence);
// The workbench has given the terminal back itself: nothing more to do.
void disarmTerminalRestore();

} // namespace tui
