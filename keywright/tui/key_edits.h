// The key as the workbench edits it: the model's key table, where a plain letter typed for
// one cipher letter is taken from the cipher letter that had it.
#pragma once

#include "model/key.h"

namespace tui {

using Key = model::KeyTable;

constexpr char noLetter = model::unknownLetter;

inline Key emptyKey() {
    return model::emptyKey();
}

struct Assignment {
    bool changed = false;
    char takenFrom = 0; // the cipher letter that had plain before, or 0
};

// Gives cipher (A-Z) the plain letter (a-z, either case); a cipher letter that had it loses it.
Assignment assignLetter(Key& key, char cipher, char plain);
// Removes cipher's plain letter; false when it had none.
bool removeLetter(Key& key, char cipher);
// Empties the key; false when it was empty.
bool clearKey(Key& key);
// True when every entry is a blank or a-z and no plain letter appears twice.
using model::isValidKey;

} // namespace tui
