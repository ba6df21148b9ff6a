// Select, Clear and the rebuilding of the decipherment from the key.
#include "workbench/core/key_editing.h"

#include "platform/console.h"
#include "screen/screen.h"
#include "workbench/core/keys.h"
#include "workbench/core/lines.h"
#include "workbench/core/main_screen.h"

namespace {

// A free entry is a blank, so asking for ' ' would find one in any key that is not full;
// selectLetters tests for the blank first.
bool inUse(const KeyTable& keyTable, char letter) {
    for (const char entry : keyTable) {
        if (entry == letter) {
            return true;
        }
    }
    return false;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

void reportAlreadyUsed(char letter) {
    blankLine(23);
    putString(23, 1, "Already used", 7);
    setCursor(23, 14);
    platform::consolePutChar(letter);
    platform::consolePutChar('\a');
}

void selectLetters(char& selectedCipher, char& selectedPlain, KeyTable& keyTable) {
    for (;;) {
        blankLine(23);
        putString(23, 1, "Cipher letter ?", 10);
        setCursor(23, 17);
        const char cipherLetter = readLetter();
        platform::consolePutChar(cipherLetter);
        setCursor(23, 21);
        putString(23, 21, "Text letter ?", 10);
        setCursor(23, 35);
        const char textLetter = readLetterOrBlank();
        platform::consolePutChar(textLetter);
        if (textLetter != ' ' && inUse(keyTable, textLetter)) {
            reportAlreadyUsed(textLetter);
            continue;
        }
        // readLetter gives a to z, so the index stays within 0 to 25: c fills entry 2. A blank as
        // the text letter frees the entry.
        keyTable[cipherLetter - 'a'] = textLetter;
        // The capital matches the cipher text, whose letters applyKey looks for as A to Z.
        selectedCipher = static_cast<char>(cipherLetter - 'a' + 'A');
        selectedPlain = textLetter;
        return;
    }
}

void clearKey(KeyTable& keyTable, char* plainText, int textLength, char& selectedCipher,
              char& selectedPlain) {
    keyTable.fill(' ');
    for (int i = 0; i < textLength; ++i) {
        // Digits, punctuation and spaces do not come from the key and stay, so the layout of the
        // text survives.
        if (isLetter(plainText[i])) {
            plainText[i] = ' ';
        }
    }
    // Otherwise the next redraw would still be given a pair that the emptied key lacks.
    selectedCipher = ' ';
    selectedPlain = ' ';
    showClearedKey(keyTable, textLength, plainText);
}

// Rebuilds the decipherment in place from the cipher text: D takes entry 3, and a free entry
// writes a blank. Other positions are left alone, so plainText must already hold their spaces and
// punctuation.
void applyKey(int textLength, const char* cipherText, char* plainText, const KeyTable& keyTable) {
    for (int i = 0; i < textLength; ++i) {
        if (cipherText[i] >= 'A' && cipherText[i] <= 'Z') {
            plainText[i] = keyTable[cipherText[i] - 'A'];
        }
    }
}
