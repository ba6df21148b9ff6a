/*
 * Decides whether a dictionary entry can stand for a cipher word. The word's repeated letters are
 * reduced to a code by patternCode and its solved letters to a template by knownTemplate.
 * entryFits then codes the entry the same way and compares it with both, consulting the key for
 * positions still blank.
 */
#include "model/pattern.h"

#include "model/letters.h"

#include <cstring>

namespace model {

namespace {

// Size of the code buffer in entryFits; a length below it leaves room for the terminating zero.
constexpr std::size_t entryMax = 40;

// Exactly length letters and nothing after them.
bool isWordOfLength(const char* entry, std::size_t length) {
    // The terminating zero is not a letter, so a shorter entry stops the loop before anything past
    // its end is read.
    for (std::size_t i = 0; i < length; ++i) {
        if (!isLetter(entry[i])) {
            return false;
        }
    }
    return entry[length] == '\0';
}

} // namespace

void patternCode(const char* text, char* code) {
    const std::size_t length = std::strlen(text);
    // A blank marks a position not coded yet. For "QXXQR", A goes to positions 0 and 3, B to 1 and
    // 2, C to 4, giving "ABBAC". The buffers must not overlap, since this fill would erase the
    // text.
    std::memset(code, ' ', length);
    code[length] = '\0';
    char next = 'A';
    for (std::size_t i = 0; i < length; ++i) {
        if (code[i] != ' ') {
            continue;
        }
        code[i] = next++;
        for (std::size_t j = i + 1; j < length; ++j) {
            if (text[j] == text[i]) {
                code[j] = code[i];
            }
        }
    }
}

void knownTemplate(const char* pattern, char* templ, const KeyTable& key) {
    const std::size_t length = std::strlen(pattern);
    for (std::size_t i = 0; i < length; ++i) {
        const char letter = pattern[i];
        templ[i] = isUpperLetter(letter) ? key[letter - 'A'] : ' ';
    }
    templ[length] = '\0';
}

bool entryFits(const char* code, const char* entry, const char* templ, const KeyTable& key) {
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
        // With template "t  " and code "ABB", "too" fits as long as o is free. If another cipher
        // letter already has o, the entry is refused, since two cipher letters would share it.
        if (templ[i] != ' ') {
            if (letter != templ[i]) {
                return false;
            }
        } else if (plainLetterInUse(key, letter)) {
            return false;
        }
    }
    return true;
}

} // namespace model
