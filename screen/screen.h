// Character cells of the 80x25 text screen written straight into screen memory with an
// attribute, the cursor's position and shape, clearing, and copying screen memory back.
// The library keeps no state; rows and columns are (row, column), row first.
#pragma once

#include <cstdint>

namespace screen {

void clearScreen();
void setCursor(int row, int column);
void setCursorShape(int startLine, int endLine);
int videoMode();
unsigned videoSegment();
unsigned cellOffset(int row, int column);
void putString(int row, int column, const char* text, int attribute);
void putChars(int row, int column, const char* text, int attribute, int count);
void putCharAtCursor(int character, int attribute);
void saveRestoreScreen(int mode, std::uint8_t* buffer);
void readChars(int row, int column, char* buffer, int count);

} // namespace screen
