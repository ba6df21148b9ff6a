// Console output at the cursor, the way DOS writes characters to its standard output:
// in screen mode each character lands in the cell at the cursor and keeps that cell's
// attribute; CR, LF, BS and BEL act as on the console; the cursor wraps and the screen scrolls.
// In stream mode the bytes go to standard output unchanged.
#pragma once

namespace platform {

void consolePutChar(char c);
void consoleWrite(const char* text);
// printf-style output through a fixed buffer (longer output is cut at 1023 bytes).
void consolePrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Makes sure every byte written in stream mode has reached standard output. False when
// some byte written so far could not be (a full disk, a closed terminal).
bool consoleFlush();

} // namespace platform
