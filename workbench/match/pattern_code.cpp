/*
 * Turns a word into its pattern of repeated characters, and separately into the plain letters the
 * key already gives for it.
 */
#include "workbench/match/pattern_code.h"

#include <cstring>

void patternCode(const char* text, char* code) {
    const std::size_t length = std::strlen(text);
    // A blank marks a position still without a code: HELLO becomes ABCCD, the second L filled in
    // from the first and then skipped.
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

void knownTemplate(const char* pattern, char* templ, const KeyTable& keyTable) {
    const std::size_t length = std::strlen(pattern);
    for (std::size_t i = 0; i < length; ++i) {
        const char letter = pattern[i];
        templ[i] = letter >= 'A' && letter <= 'Z' ? keyTable[letter - 'A'] : ' ';
    }
    templ[length] = '\0';
}
