#include "workbench/match/pattern_entry.h"

#include "platform/console.h"
#include "platform/keyboard.h"
#include "screen/screen.h"
#include "workbench/core/lines.h"

namespace {

constexpr char dashes[] = "-------------------";
constexpr int fieldMax = sizeof dashes - 1;
constexpr int backspace = 8;
constexpr int enter = 13;

void ringBell() {
    platform::consolePutChar('\a');
}

bool isLetter(int c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

bool promptForPattern(char* patternText, int maxLength) {
    blankLine(23);
    putString(23, 1, "Enter pattern to match", 7);
    return readLetterField(23, 24, maxLength, 2, patternText);
}

bool readLetterField(int row, int column, int width, int minimum, char* buffer) {
    if (width > fieldMax) {
        width = fieldMax;
    }
    putChars(row, column, dashes, 7, width);
    setCursor(row, column);
    int n = 0;
    bool complete = false;
    while (!complete) {
        const int c = platform::readConsoleByte();
        if (c < 0) {
            buffer[n] = '\0';
            return false;
        }
        if (isLetter(c)) {
            if (n < width) {
                platform::consolePutChar(static_cast<char>(c));
                buffer[n++] = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
            } else {
                ringBell();
            }
        } else if (c == backspace) {
            if (n > 0) {
                platform::consolePutChar('\b');
                platform::consolePutChar('-');
                platform::consolePutChar('\b');
                --n;
            } else {
                ringBell();
            }
        } else if (c == enter) {
            if (n >= minimum) {
                complete = true;
            } else {
                ringBell();
            }
        } else {
            ringBell();
        }
    }
    buffer[n] = '\0';
    buffer[width] = '\0';
    return true;
}
