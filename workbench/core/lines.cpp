#include "workbench/core/lines.h"

#include "platform/keyboard.h"
#include "screen/screen.h"

#include <cstring>

namespace {
constexpr char blanks78[] =
    "                                                                              ";
static_assert(sizeof blanks78 == 79);
} // namespace

void blankLine(int row) {
    putString(row, 1, blanks78, 7);
}

void centreLine(int row, const char* text, int attribute) {
    blankLine(row);
    const int length = static_cast<int>(std::strlen(text));
    putString(row, 40 - length / 2, text, attribute);
}

void clearHome() {
    clearScreen();
    setCursor(0, 0);
}

void waitAnyKey() {
    setCursorShape(13, 13);
    centreLine(23, " Press ANY key when ready. ", 112);
    platform::readConsoleByte();
    setCursorShape(6, 13);
}
