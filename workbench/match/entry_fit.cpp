/*
 * Tests an entry by form, then letter pattern, then key, and stops at the first mismatch. The form
 * test must come first: it guarantees a length below 40, which the code buffer relies on, and
 * makes every index up to that length valid in entry.
 */
#include "workbench/match/entry_fit.h"

#include "workbench/match/pattern_code.h"

#include <cstring>

namespace {

constexpr int entryMax = 40;

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char lowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Exactly length letters and nothing after them.
bool isWordOfLength(const char* entry, std::size_t length) {
    // A shorter entry fails at its own terminator, which is not a letter, so nothing beyond its
    // end is read.
    for (std::size_t i = 0; i < length; ++i) {
        if (!isLetter(entry[i])) {
            return false;
        }
    }
    return entry[length] == '\0';
}

bool inKey(char letter, const KeyTable& keyTable) {
    for (const char k : keyTable) {
        if (k == letter) {
            return true;
        }
    }
    return false;
}

} // namespace

bool entryFits(const char* code, const char* entry, const char* templ, const KeyTable& keyTable) {
    const std::size_t length = std::strlen(code);
    if (length >= entryMax || !isWordOfLength(entry, length)) {
        return false;
    }
    char entryCode[entryMax];
    patternCode(entry, entryCode);
    if (std::strcmp(entryCode, code) != 0) {
        return false;
    }
    for (std::size_t i = 0; i < length; ++i) {
        const char letter = lowerCase(entry[i]);
        // With template "t e" and a key holding t, e and o, "tie" fits but "toe" does not: o
        // already belongs to another cipher letter, and two may not share one.
        if (templ[i] != ' ') {
            if (letter != templ[i]) {
                return false;
            }
        } else if (inKey(letter, keyTable)) {
            return false;
        }
    }
    return true;
}
