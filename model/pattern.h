// The letter-pattern code of a word (which positions hold the same letter), the known-letter
// template of a cipher word under the key, and the test of a dictionary entry against both.
#pragma once

#include "model/key.h"
#include "model/word_lengths.h"

#include <cstddef>

namespace model {

// The longest pattern the code and template functions below are used with, and the room a
// code or template buffer needs for it (with the terminating zero).
constexpr std::size_t longestPattern = longestWord;
constexpr std::size_t patternBufferSize = 20;

// Code letters 'A', 'B', ... in order of first appearance, one per character of text;
// characters are compared exactly as they stand. code holds strlen(text) + 1 characters.
void patternCode(const char* text, char* code);
// For each cipher letter of pattern (capitals), the key's letter for it or a blank.
// templ holds strlen(pattern) + 1 characters.
void knownTemplate(const char* pattern, char* templ, const KeyTable& key);

// True when entry may stand for the pattern under the key: it is exactly as many letters
// (a-z or A-Z) as code has characters (fewer than 40), it has the same letter-pattern code,
// it agrees with every letter of templ (the known-letter template), and where templ is
// blank its letter is not in the key. Entries of any other form (a short or blank line,
// blanks, digits, a lone CR) never fit.
bool entryFits(const char* code, const char* entry, const char* templ, const KeyTable& key);

} // namespace model
