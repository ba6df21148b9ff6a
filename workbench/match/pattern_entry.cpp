/*
 * Reads a word from the keyboard, one key at a time, into a field drawn as dashes. The number of
 * letters accepted is both the next place in the buffer and the cursor's distance from the field's
 * start, so an echo or a rub-out has to change the two together.
 */
#include "workbench/match/pattern_entry.h"

#include "model/letters.h"
#include "platform/console.h"
#include "screen/screen.h"
#include "workbench/core/keys.h"
#include "workbench/core/lines.h"
#include "workbench/core/screen_layout.h"

namespace workbench {

namespace {

constexpr char dashes[] = "-------------------";
constexpr int fieldMax = sizeof dashes - 1;
// The prompt fills columns 1 to 22, which leaves one blank before the field.
constexpr int patternColumn = 24;
constexpr int shortestPattern = 2;

void ringBell() {
    platform::consolePutChar('\a');
}

} // namespace

bool promptForPattern(char* patternText, int maxLength) {
    blankLine(commandRow);
    screen::putString(commandRow, 1, "Enter pattern to match", attribute::normal);
    return readLetterField(commandRow, patternColumn, maxLength, shortestPattern, patternText);
}

bool readLetterField(int row, int column, int width, int minimum, char* buffer) {
    // The field is drawn out of dashes, so a greater width would make putChars read past its end.
    if (width > fieldMax) {
        width = fieldMax;
    }
    screen::putChars(row, column, dashes, attribute::normal, width);
    screen::setCursor(row, column);
    int n = 0;
    bool complete = false;
    while (!complete) {
        const FieldKey key = readFieldKey();
        switch (key.kind) {
        case FieldKeyKind::Ended:
            buffer[n] = '\0';
            return false;
        case FieldKeyKind::Letter:
            if (n < width) {
                platform::consolePutChar(key.character);
                buffer[n++] = model::upperCase(key.character);
            } else {
                ringBell();
            }
            break;
        case FieldKeyKind::Backspace:
            if (n > 0) {
                // Step back onto the letter, put the dash back, then step back again so that the
                // next letter lands there.
                platform::consolePutChar('\b');
                platform::consolePutChar('-');
                platform::consolePutChar('\b');
                --n;
            } else {
                ringBell();
            }
            break;
        case FieldKeyKind::Enter:
            if (n >= minimum) {
                complete = true;
            } else {
                ringBell();
            }
            break;
        case FieldKeyKind::Extended:
        case FieldKeyKind::Other:
            ringBell();
            break;
        }
    }
    buffer[n] = '\0';
    buffer[width] = '\0';
    return true;
}

} // namespace workbench
