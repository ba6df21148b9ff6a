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
// for the signals that end the program. False when the terminal cannot be used.
bool startTerminal();

// Shows the image one last time and gives the terminal back. With keepImage the final
// image stays on the terminal's normal screen, the cursor where the image's cursor stands.
void stopTerminal(bool keepImage);

// Sends what changed in the image to the terminal now.
void presentDisplay();

// Keys for the console tools: from the terminal without echo (decoded like the workbench's
// keys) when standard input is one, otherwise the bytes of standard input as they come.
KeySource& streamKeySource();

} // namespace platform
