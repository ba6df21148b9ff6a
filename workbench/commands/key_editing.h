// The operations of the commands that change or record the key: Select, Clear, Caesar and
// Save, each drawing on the main screen as it goes.
#pragma once

#include "workbench/core/solver_state.h"

namespace workbench {

// Asks for a cipher letter and a plain letter (or a blank) on the command line until the
// plain letter is free, then puts the pair into keyTable and notes it as the selection.
void selectLetters(char& selectedCipher, char& selectedPlain, KeyTable& keyTable);
// "Already used" and the letter on the command line, and the bell.
void reportAlreadyUsed(char letter);
// Empties the key and the letters of the decipherment, forgets the selection and redraws
// the key rows and the decipherment.
void clearKey(KeyTable& keyTable, char* plainText, int textLength, char& selectedCipher,
              char& selectedPlain);
// Tries the 25 shifted and the 26 reversed alphabets as the key in turn, while the space
// bar is pressed; the key tried last stays.
void caesarSweep(KeyTable& keyTable, const char* cipherText, char* plainText, int textLength);
// Appends the decipherment as one line to solution.sln; false (after showing a notice and
// waiting for a key) when the line could not be saved.
bool saveSolution(const char* plainText, int textLength);

} // namespace workbench
