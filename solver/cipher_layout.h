// The cipher text as the solver sees it: its letters in order (A-Z and a-z alike, 0-25),
// its words, and whether its spaces look like word divisions.
#pragma once

#include "model/letters.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace solver {

// One distinct word of the text: a run of letters, split at an apostrophe between letters
// (the part after it is a piece such as the "S" of "IT'S"), with how often it occurs.
struct CipherWord {
    std::vector<std::uint8_t> letters;
    bool piece = false;
    int occurrences = 0;
};

// Two words of the text, one right after the other with nothing but spaces or line breaks
// between them (pieces never pair), by their places in CipherLayout::words.
struct CipherPair {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    int occurrences = 0;
};

struct CipherLayout {
    std::vector<std::uint8_t> letters; // every letter of the text in order
    std::vector<CipherWord> words;     // distinct words, in order of first occurrence
    std::vector<CipherPair> pairs;     // distinct pairs, in order of first occurrence
    std::vector<int> wordLengths;      // the length of each word of the text, in order
    std::array<bool, model::alphabetSize> present{}; // which cipher letters occur
};

CipherLayout layoutCipher(const std::string& text);

// True when the spaces of the text do not divide it into words: it is one long run of
// letters, its "words" are far longer than English words, or they are groups of one
// length (as in a patristocrat, the last group excepted).
bool looksUndivided(const CipherLayout& layout);

} // namespace solver
