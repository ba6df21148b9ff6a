/*
 * Writes single rows inside the frame and holds a message on the command row until a key byte
 * arrives. Both waits switch to the thin cursor first and put the typing cursor back afterwards,
 * so callers return to input with the right shape.
 */
#include "workbench/core/lines.h"

#include "screen/screen.h"
#include "workbench/core/keys.h"
#include "workbench/core/screen_layout.h"

#include <cstring>

namespace workbench {

namespace {
constexpr char blanks78[] =
    "                                                                              ";
// 78 blanks and the terminator make 79, so blanking a row leaves the side bars in columns 0 and 79
// standing.
static_assert(sizeof blanks78 == lastInsideColumn + 1);
constexpr int centreColumn = 40;
} // namespace

void showTypingCursor() {
    screen::setCursorShape(6, 13);
}

void showWaitingCursor() {
    screen::setCursorShape(13, 13);
}

void blankLine(int row) {
    screen::putString(row, firstInsideColumn, blanks78, attribute::normal);
}

void centreLine(int row, const char* text, int attribute) {
    blankLine(row);
    const int length = static_cast<int>(std::strlen(text));
    // A text of 27 characters starts at column 40 - 13 = 27. Nothing is clipped, so text must be
    // at most 78 long to stay inside the frame.
    screen::putString(row, centreColumn - length / 2, text, attribute);
}

void clearHome() {
    screen::clearScreen();
    screen::setCursor(0, 0);
}

void waitAnyKey() {
    showWaitingCursor();
    centreLine(commandRow, " Press ANY key when ready. ", attribute::reverse);
    readKeyByte();
    showTypingCursor();
}

void showNoticeAndWait(const char* notice) {
    showWaitingCursor();
    centreLine(commandRow, notice, attribute::errorNotice);
    readKeyByte();
    showTypingCursor();
}

} // namespace workbench
