// The framed main screen: the key both ways on rows 1-4, the cipher text and its
// decipherment in line pairs on rows 6-17. The views draw what they are given and change
// nothing of it.
#pragma once

#include "workbench/core/solver_state.h"

namespace workbench {

void drawFrame();
// The frame, the fixed texts of the key area and the cipher text; no key and no
// decipherment.
void drawCipherScreen(const char* cipherText, int textLength);
// The key rows (cipher to plain, and plain to cipher on row 4) and the decipherment rows.
void showKeyAndPlain(const KeyTable& keyTable, int textLength, const char* plainText);
// The key rows with row 4 blanked letter by letter, and the decipherment rows.
void showClearedKey(const KeyTable& keyTable, int textLength, const char* plainText);
// drawCipherScreen, then showKeyAndPlain.
void redrawMainScreen(const char* cipherText, int textLength, const KeyTable& keyTable,
                      const char* plainText);

} // namespace workbench
