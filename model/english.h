// What the kit knows of ordinary English text, in one place: letter frequencies, the usual
// orders of letters, first letters, last letters and one-letter words, the commonest short
// words and the table of successive vowels.
#pragma once

#include "model/letters.h"

#include <array>

namespace model {

// Per cent of each letter a..z in ordinary English text; the 26 values add up to 100.00.
extern const std::array<float, alphabetSize> englishFrequency;

// The commonest letters of each kind, commonest first, lower case, padded with blanks to
// 26 characters (and a terminating zero).
extern const char englishLetterOrder[27];
extern const char englishFirstLetterOrder[27];
extern const char englishLastLetterOrder[27];
extern const char englishSingleWordOrder[27];

// The commonest two- and three-letter words, commonest first.
extern const std::array<const char*, 24> commonTwoLetterWords;
extern const std::array<const char*, 33> commonThreeLetterWords;
// The word shapes that most two-letter words take ('*' any letter).
extern const std::array<const char*, 8> twoLetterWordShapes;

// The vowels of the successive-vowel table, and for each pair (first, second) the per cent
// of vowel pairs in English text that are that pair.
constexpr char tableVowels[7] = "AEIOUY";
extern const std::array<std::array<float, 6>, 6> successiveVowelShare;

} // namespace model
