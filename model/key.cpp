/*
 * Makes, edits, checks and applies substitution keys. The table is indexed by cipher letter only,
 * so a question about a plain letter goes through a scan in cipherLetterFor, and assignLetter uses
 * that scan to keep a plain letter from being given to two cipher letters. The functions that turn
 * text into plain text read the table directly by letter index, and an unknown entry is a blank
 * that they either write out or replace.
 */
#include "model/key.h"

#include "model/letters.h"

#include <array>

namespace model {

KeyTable emptyKey() {
    KeyTable key;
    key.fill(unknownLetter);
    return key;
}

// The lowest cipher letter wins if a key holds the plain letter twice. The comparison is exact, so
// a capital finds nothing in a key of lower-case letters.
char cipherLetterFor(const KeyTable& key, char plain) {
    for (int k = 0; k < alphabetSize; ++k) {
        if (key[k] == plain) {
            return cipherLetterAt(k);
        }
    }
    return '\0';
}

bool plainLetterInUse(const KeyTable& key, char plain) {
    return cipherLetterFor(key, plain) != '\0';
}

AssignOutcome assignLetter(KeyTable& key, char cipher, char plain) {
    if (!isLetter(cipher) || !isLetter(plain)) {
        return AssignOutcome::NotALetter;
    }
    const char lower = lowerCase(plain);
    const char holder = cipherLetterFor(key, lower);
    // The holder is upper case, so cipher is raised before comparing. With C already standing for
    // e, assigning e to 'c' passes and assigning e to 'd' is AlreadyUsed.
    if (holder != '\0' && holder != upperCase(cipher)) {
        return AssignOutcome::AlreadyUsed;
    }
    key[letterIndex(cipher)] = lower;
    return AssignOutcome::Assigned;
}

void removeLetter(KeyTable& key, char cipher) {
    if (isLetter(cipher)) {
        key[letterIndex(cipher)] = unknownLetter;
    }
}

void clearKeyTable(KeyTable& key) {
    key.fill(unknownLetter);
}

bool isValidKey(const KeyTable& key) {
    std::array<bool, alphabetSize> seen{};
    for (const char c : key) {
        if (c == unknownLetter) {
            continue;
        }
        // The lower-case test must come first: it keeps the index into seen within 0..25.
        if (!isLowerLetter(c) || seen[letterIndex(c)]) {
            return false;
        }
        seen[letterIndex(c)] = true;
    }
    return true;
}

KeyTable caesarKey(int step) {
    KeyTable key;
    for (int j = 0; j < alphabetSize; ++j) {
        const char letter = plainLetterAt((step + j) % alphabetSize);
        // Step 3 gives A the letter d and wraps at X, which gets a. Step 26 fills from the other
        // end: Z gets a and A gets z. Each j reaches a different entry, so the whole uninitialised
        // table is filled.
        key[step <= lastShiftStep ? j : alphabetSize - 1 - j] = letter;
    }
    return key;
}

void applyKey(int textLength, const char* cipherText, char* plainText, const KeyTable& key) {
    for (int i = 0; i < textLength; ++i) {
        if (isUpperLetter(cipherText[i])) {
            plainText[i] = key[cipherText[i] - 'A'];
        }
    }
}

void substituteLetter(int textLength, const char* cipherText, char* plainText, char substCipher,
                      char substPlain) {
    // '\0' is what cipherLetterFor returns for no letter; without this test it would match zero
    // bytes in the text.
    if (substCipher == '\0') {
        return;
    }
    for (int i = 0; i < textLength; ++i) {
        if (cipherText[i] == substCipher) {
            plainText[i] = substPlain;
        }
    }
}

void blankDecipherment(int textLength, char* plainText) {
    for (int i = 0; i < textLength; ++i) {
        if (isLetter(plainText[i])) {
            plainText[i] = ' ';
        }
    }
}

// One byte replaces one byte, so the result has the length of text; casedDecipherment relies on
// this to walk both by one index.
std::string decipherment(const KeyTable& key, std::string_view text, char unknown) {
    std::string plain(text);
    for (char& c : plain) {
        if (isLetter(c)) {
            const char letter = key[letterIndex(c)];
            c = letter == unknownLetter ? unknown : letter;
        }
    }
    return plain;
}

std::string casedDecipherment(const KeyTable& key, std::string_view text, char unknown) {
    std::string plain = decipherment(key, text, unknown);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (isUpperLetter(text[i])) {
            plain[i] = upperCase(plain[i]);
        }
    }
    return plain;
}

// Works on a copy, so the caller's key is untouched. A repeated cipher letter keeps the last
// letter given: pattern ABA with word "dog" leaves A as g and B as o.
KeyTable keyWithWord(const KeyTable& key, std::string_view pattern, std::string_view word) {
    KeyTable trial = key;
    for (std::size_t i = 0; i < pattern.size() && i < word.size(); ++i) {
        if (isUpperLetter(pattern[i])) {
            trial[pattern[i] - 'A'] = lowerCase(word[i]);
        }
    }
    return trial;
}

} // namespace model
