// The framed main screen: the key both ways on rows 1-4, the cipher text and its
// decipherment in line pairs on rows 6-17.
#pragma once

#include "workbench/core/solver_state.h"

void drawFrame();
void drawCipherScreen(const char* cipherText, int textLength);
// Redraws the key rows and the decipherment; every position of substCipher gets substPlain
// on the way (substCipher NUL: no substitution).
void showKeyAndPlain(const KeyTable& keyTable, int textLength, const char* cipherText,
                     char* plainText, char substCipher, char substPlain);
void showClearedKey(const KeyTable& keyTable, int textLength, const char* plainText);
void redrawMainScreen(const char* cipherText, int textLength, const KeyTable& keyTable,
                      char* plainText, char substCipher, char substPlain);
