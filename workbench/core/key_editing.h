// The commands that change or record the key: Select, Clear, Caesar, Save.
#pragma once

#include "workbench/core/solver_state.h"

void selectLetters(char& selectedCipher, char& selectedPlain, KeyTable& keyTable);
void reportAlreadyUsed(char letter);
void clearKey(KeyTable& keyTable, char* plainText, int textLength, char& selectedCipher,
              char& selectedPlain);
void caesarSweep(KeyTable& keyTable, const char* cipherText, char* plainText, int textLength);
void applyKey(int textLength, const char* cipherText, char* plainText, const KeyTable& keyTable);
// Appends the decipherment as one line to solution.sln; false (after showing a notice and
// waiting for a key) when the line could not be saved.
bool saveSolution(const char* plainText, int textLength);
