#include "workbench/core/keys.h"

#include "platform/keyboard.h"

namespace {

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

char readCommandKey() {
    unsigned char character = 0;
    unsigned char scan = 0;
    for (;;) {
        readKey(character, scan);
        if (inputEnded) {
            return '~';
        }
        if ((scan >= 59 && scan <= 68) || (scan >= 84 && scan <= 87)) {
            break;
        }
    }
    int code = scan == 68 ? 58 : scan;
    code -= 10;
    switch (code) {
    case 74:
        return '~';
    case 75:
        return 'a';
    case 76:
        return 'b';
    case 77:
        return 'c';
    default:
        return static_cast<char>(code);
    }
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
        if ((character >= 'a' && character <= 'z') || (blankAllowed && character == ' ')) {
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
