/*
 * Edits the key table so that a plain letter belongs to one cipher letter at a time, and tells the
 * caller whether anything changed.
 */
#include "keywright/tui/key_edits.h"

#include "model/letters.h"

namespace tui {

Assignment assignLetter(Key& key, char cipher, char plain) {
    plain = model::lowerCase(plain);
    Assignment result;
    if (key[model::letterIndex(cipher)] == plain) {
        return result;
    }
    // With e held by B, giving e to Q first blanks B, then sets Q and reports B in takenFrom.
    const char owner = model::cipherLetterFor(key, plain);
    if (owner != '\0') {
        model::removeLetter(key, owner);
        result.takenFrom = owner;
    }
    result.changed = model::assignLetter(key, cipher, plain) == model::AssignOutcome::Assigned;
    return result;
}

bool removeLetter(Key& key, char cipher) {
    if (key[model::letterIndex(cipher)] == noLetter) {
        return false;
    }
    model::removeLetter(key, cipher);
    return true;
}

bool clearKey(Key& key) {
    const bool wasEmpty = key == emptyKey();
    model::clearKeyTable(key);
    return !wasEmpty;
}

} // namespace tui
