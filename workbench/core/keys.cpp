#include "workbench/core/keys.h"

#include "model/letters.h"
#include "platform/key_decoder.h"
#include "platform/keyboard.h"

namespace workbench {

namespace {

namespace scancode = platform::scancode;

constexpr int backspace = 8;
constexpr int enter = 13;

// True when the last key read found the keyboard ended for good (the terminal is gone): the
// reads then stop waiting instead of spinning on a source that will never give another key.
bool inputEnded = false;

unsigned char readByte() {
    const int value = platform::readConsoleByte();
    if (value < 0) {
        inputEnded = true;
        return 0;
    }
    return static_cast<unsigned char>(value);
}

} // namespace

void readKey(unsigned char& character, unsigned char& scan) {
    character = 0;
    scan = 0;
    inputEnded = false;
    character = readByte();
    if (character == 0 && !inputEnded) {
        scan = readByte();
    }
}

CommandCode readCommandKey() {
    unsigned char character = 0;
    unsigned char scan = 0;
    for (;;) {
        readKey(character, scan);
        if (inputEnded) {
            return '~';
        }
        if ((scan >= scancode::f1 && scan <= scancode::f10) ||
            (scan >= scancode::shiftF1 && scan <= scancode::shiftF4)) {
            break;
        }
    }
    if (scan == scancode::f10) {
        return '0';
    }
    if (scan < scancode::f10) {
        return static_cast<char>('1' + (scan - scancode::f1));
    }
    constexpr CommandCode shiftCodes[] = {'~', 'a', 'b', 'c'};
    return shiftCodes[scan - scancode::shiftF1];
}

namespace {

// Waits for a key a..z, or also the space bar when blankAllowed; when the keyboard input has
// ended, gives whenEnded instead of waiting for ever.
char readLetterKey(bool blankAllowed, char whenEnded) {
    unsigned char character = 0;
    unsigned char scan = 0;
    for (;;) {
        readKey(character, scan);
        if (inputEnded) {
            return whenEnded;
        }
        if (model::isLowerLetter(character) || (blankAllowed && character == ' ')) {
            return static_cast<char>(character);
        }
    }
}

} // namespace

char readLetter() {
    return readLetterKey(false, 'a');
}

char readLetterOrBlank() {
    return readLetterKey(true, ' ');
}

int readKeyByte() {
    return platform::readConsoleByte();
}

FieldKey readFieldKey() {
    const int c = platform::readConsoleByte();
    if (c < 0) {
        return {FieldKeyKind::Ended, '\0'};
    }
    if (c == 0) {
        // The scan byte belongs to this key; input that ends after the 0 ends the field.
        return {platform::readConsoleByte() < 0 ? FieldKeyKind::Ended : FieldKeyKind::Extended,
                '\0'};
    }
    if (model::isLetter(c)) {
        return {FieldKeyKind::Letter, static_cast<char>(c)};
    }
    if (c == backspace) {
        return {FieldKeyKind::Backspace, '\0'};
    }
    if (c == enter) {
        return {FieldKeyKind::Enter, '\0'};
    }
    return {FieldKeyKind::Other, '\0'};
}

} // namespace workbench
