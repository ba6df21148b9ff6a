#include "keywright/tui/key_edits.h"

namespace tui {
namespace {

std::size_t indexOf(char cipher) {
    return static_cast<std::size_t>(cipher - 'A');
}

char lowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

char cipherFor(const Key& key, char plain) {
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (key[i] == plain) {
            return static_cast<char>('A' + i);
        }
    }
    return 0;
}

Assignment assignLetter(Key& key, char cipher, char plain) {
    plain = lowerCase(plain);
    Assignment result;
    if (key[indexOf(cipher)] == plain) {
        return result;
    }
    const char owner = cipherFor(key, plain);
    if (owner != 0) {
        key[indexOf(owner)] = noLetter;
        result.takenFrom = owner;
    }
    key[indexOf(cipher)] = plain;
    result.changed = true;
    return result;
}

bool removeLetter(Key& key, char cipher) {
    if (key[indexOf(cipher)] == noLetter) {
        return false;
    }
    key[indexOf(cipher)] = noLetter;
    return true;
}

bool clearKey(Key& key) {
    const bool wasEmpty = key == emptyKey();
    key = emptyKey();
    return !wasEmpty;
}

bool isValidKey(const Key& key) {
    std::array<bool, 26> seen{};
    for (const char c : key) {
        if (c == noLetter) {
            continue;
        }
        if (c < 'a' || c > 'z' || seen[static_cast<std::size_t>(c - 'a')]) {
            return false;
        }
        seen[static_cast<std::size_t>(c - 'a')] = true;
    }
    return true;
}

} // namespace tui
