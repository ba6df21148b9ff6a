// The real terminal in place of the PC screen and keyboard: the display image shown full
// screen through curses, keys decoded into DOS key bytes, and the terminal given back in
// good order on every way out.
#pragma once

#include "platform/keyboard.h"

namespace platform {

// True when standard input and standard output are both terminals.
bool haveTerminal();

// Takes the terminal over for the full-screen display: keys raw and unechoed, the image
// presented whenever a key is awaited, console output into the image, restoring handlers
// for the signals that end the program. False when the terminal cannot be used (standard
// input or output is not a terminal, TERM is unset or unknown, the terminal cannot place
// the cursor): nothing has then been written to it and terminalProblem says why.
bool startTerminal();
// Why startTerminal failed, one line without its line end.
const char* terminalProblem();

// For other full-screen programs: nullptr when TERM names a terminal type that can show a
// full screen, otherwise one line saying why (TERM not set, a type without a terminfo entry
// or database, a type that cannot place the cursor). Leaves no terminfo entry loaded.
const char* terminalTypeProblem();

// Shows the image one last time and gives the terminal back. With keepImage the final
// image stays on the terminal's normal screen, the cursor where the image's cursor stands.
void stopTerminal(bool keepImage);

// Sends what changed in the image to the terminal now.
void presentDisplay();

// The keyboard watched while the workbench is busy between key reads (the reading of the
// cipher file, which may never end: /dev/zero, a pipe whose writer says nothing): from
// startKeyWatch to stopKeyWatch, Ctrl-C ends the program at once with status 130 and the
// quit key (Shift-F1, Esc !) with status 0, the terminal given back first; any other key
// waits for the next key read. Nothing happens unless startTerminal has taken the terminal.
void startKeyWatch();
void stopKeyWatch();

// Keys for the console tools: from the terminal without echo (decoded like the workbench's
// keys) when standard input is one, otherwise the bytes of standard input as they come.
KeySource& streamKeySource();

} // namespace platform
