// Line operations shared by the workbench's screens, the waits for any key, and the two
// cursor shapes.
#pragma once

namespace workbench {

void blankLine(int row);
void centreLine(int row, const char* text, int attribute);
void clearHome();
// " Press ANY key when ready. " on the command line until a key is pressed.
void waitAnyKey();
// A blinking notice centred on the command line until a key is pressed.
void showNoticeAndWait(const char* notice);

// The cursor while the workbench waits for a command or typed input (lines 6-13), and
// while it shows a message or waits for any key (line 13 alone).
void showTypingCursor();
void showWaitingCursor();

} // namespace workbench
