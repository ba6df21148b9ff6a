// The Match command: a cipher word typed on the command line, the word list of its length
// searched for entries that fit its letter pattern and the key, each offered as a trial.
#pragma once

#include "workbench/core/solver_state.h"

namespace workbench {

// The whole command: the pattern read into patternText (maxLength + 2 characters), the
// search, and the main screen redrawn with the key as it stands. True when the user
// accepted an entry into the key.
bool matchCommand(char* patternText, int maxLength, const char* cipherText, char* plainText,
                  KeyTable& keyTable, int textLength);

} // namespace workbench
