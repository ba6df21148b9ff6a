// The key of a cryptogram and the edits on it: for each cipher letter A-Z, the lower-case
// plain letter it stands for or a blank. No plain letter stands for two cipher letters.
#pragma once

#include <array>

namespace tui {

using Key = std::array<char, 26>;

constexpr char noLetter = ' ';

inline Key emptyKey() {
    Key key;
    key.fill(noLetter);
    return key;
}

// The cipher letter (capital) that plain stands for in key, or 0.
char cipherFor(const Key& key, char plain);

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
bool isValidKey(const Key& key);

} // namespace tui
