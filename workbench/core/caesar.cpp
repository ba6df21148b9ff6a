// The Caesar command: the 25 shifted and the 26 reversed alphabets tried as the key in turn.
#include "workbench/core/key_editing.h"

#include "platform/keyboard.h"
#include "workbench/core/lines.h"
#include "workbench/core/main_screen.h"

namespace {

constexpr int lastStep = 51;

// Steps 1 to 25 shift the alphabet forwards and 26 to 51 write it backwards. Step 1 puts b first;
// step 26 gives (26 + 0) % 26 = 0, so a lands in the last entry and z in the first. Step 0 would
// be the unchanged alphabet.
void fillCaesarKey(KeyTable& keyTable, int step) {
    for (int j = 0; j < 26; ++j) {
        const char letter = static_cast<char>('a' + (step + j) % 26);
        keyTable[step <= 25 ? j : 25 - j] = letter;
    }
}

} // namespace

void caesarSweep(KeyTable& keyTable, const char* cipherText, char* plainText, int textLength) {
    for (int step = 1; step <= lastStep; ++step) {
        fillCaesarKey(keyTable, step);
        applyKey(textLength, cipherText, plainText, keyTable);
        showKeyAndPlain(keyTable, textLength, cipherText, plainText, '\0', '\0');
        centreLine(23, "Continue = space bar,  abort = any other key", 7);
        // The test comes after the key is in place, so leaving keeps the alphabet last shown.
        if (platform::readConsoleByte() != ' ') {
            return;
        }
    }
}
