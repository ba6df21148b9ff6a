// Select: a cipher letter given a plain letter, or freed with the space bar.
#include "model/key.h"
#include "model/letters.h"
#include "platform/console.h"
#include "screen/screen.h"
#include "workbench/commands/command_table.h"
#include "workbench/commands/key_editing.h"
#include "workbench/core/keys.h"
#include "workbench/core/lines.h"
#include "workbench/core/main_screen.h"
#include "workbench/core/screen_layout.h"

namespace workbench {

namespace {
constexpr int cipherPromptColumn = 1;
constexpr int cipherLetterColumn = 17;
constexpr int plainPromptColumn = 21;
constexpr int plainLetterColumn = 35;
constexpr int alreadyUsedLetterColumn = 14;
} // namespace

// The text takes columns 1 to 12, so the letter at column 14 stands one blank after it; '\a' rings
// the bell.
void reportAlreadyUsed(char letter) {
    blankLine(commandRow);
    screen::putString(commandRow, 1, "Already used", attribute::normal);
    screen::setCursor(commandRow, alreadyUsedLetterColumn);
    platform::consolePutChar(letter);
    platform::consolePutChar('\a');
}

// Both letters are asked for again after a refusal, and nothing is stored until a pair is
// accepted. To move e from cipher q to x, free q with the space bar first, then select x and e.
// Once keyboard input has ended, readLetter gives 'a' and readLetterOrBlank a blank, which is not
// refused, so the loop still ends.
void selectLetters(char& selectedCipher, char& selectedPlain, KeyTable& keyTable) {
    for (;;) {
        blankLine(commandRow);
        screen::putString(commandRow, cipherPromptColumn, "Cipher letter ?", attribute::highlight);
        screen::setCursor(commandRow, cipherLetterColumn);
        const char cipherLetter = readLetter();
        platform::consolePutChar(cipherLetter);
        screen::setCursor(commandRow, plainPromptColumn);
        screen::putString(commandRow, plainPromptColumn, "Text letter ?", attribute::highlight);
        screen::setCursor(commandRow, plainLetterColumn);
        const char textLetter = readLetterOrBlank();
        platform::consolePutChar(textLetter);
        // A letter already in the key is refused, even for the cipher letter that has it.
        if (textLetter != ' ' && model::plainLetterInUse(keyTable, textLetter)) {
            reportAlreadyUsed(textLetter);
            continue;
        }
        if (textLetter == ' ') {
            model::removeLetter(keyTable, cipherLetter);
        } else {
            model::assignLetter(keyTable, cipherLetter, textLetter);
        }
        // The key functions take the letter as typed, in lower case; the selection keeps the
        // capital, so a typed c is noted as C.
        selectedCipher = model::upperCase(cipherLetter);
        selectedPlain = textLetter;
        return;
    }
}

LoopStep runSelect(SolverState& state) {
    // The pair comes back through the state's own fields, so substituteLetter works with the new
    // pair and endReport can apply it again later.
    selectLetters(state.selectedCipher, state.selectedPlain, state.keyTable);
    model::substituteLetter(state.textLength, state.cipherText.data(), state.plainText.data(),
                            state.selectedCipher, state.selectedPlain);
    showKeyAndPlain(state.keyTable, state.textLength, state.plainText.data());
    return LoopStep::Continue;
}

} // namespace workbench
