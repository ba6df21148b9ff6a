// The figures behind the workbench's reports, as data: counts with their percentages, the
// ranked lists, the Ideas candidates of each cipher letter and the consonant/vowel
// separation. Pure functions of the letter statistics and the key.
#pragma once

#include "model/key.h"
#include "model/letter_statistics.h"

#include <array>
#include <cstddef>

namespace model {

// The percentage count * 100 / total in tenths, rounded half up on its exact value: 0 when
// total is 0 or less, and never below 0 or above 1000 (a count below 0 counts as 0, one
// above the total as the total). Exact for every count and total a Count holds.
Count percentTenths(Count count, Count total);

// "%4d (%4.1f%%)" of the count and its percentage of total (percentTenths), written into
// out and cut to outSize - 1 characters; returns the length written.
int formatCountAndPercent(char* out, std::size_t outSize, Count count, Count total);

// One entry of a frequency list.
struct RankedFigure {
    char letter; // the cipher letter, upper case
    Count count;
    Count tenths; // its percentage of the total, in tenths
};
// The 26 entries of a list whose counts are in the order given by order (the finished
// statistics' sorted counts and their orders; or the alphabetical counts with order 0..25).
// A letter index outside 0..25 is taken as A.
std::array<RankedFigure, alphabetSize> rankedFigures(const CountArray& counts,
                                                     const OrderArray& order, Count total);

// The Ideas candidates of one cipher letter: the plain letters a..z, in alphabetical order,
// whose English share differs from the cipher letter's share of the text by less than the
// tolerance and that no cipher letter has yet.
struct IdeasColumn {
    bool assigned = false; // the cipher letter has a plain letter: no candidates
    int count = 0;
    std::array<char, alphabetSize> candidates{};
};
// One column per cipher letter A..Z. A text without letters has no shares: every column
// that is not assigned is empty.
std::array<IdeasColumn, alphabetSize>
ideasCandidates(const std::array<float, alphabetSize>& frequency, const CountArray& letterCount,
                Count letterTotal, double tolerance, const KeyTable& key);

// The consonant/vowel separation as lists: the marked letters (possible consonants) in
// alphabetical order, then the letters that stand next to a marked one but are not marked
// (possible vowels) with their counts before and after marked letters.
struct VowelFigure {
    char letter; // upper case
    Count before;
    Count after;
};
struct VowelSeparation {
    int consonantCount = 0;
    std::array<char, alphabetSize> consonants{};
    int vowelCount = 0;
    std::array<VowelFigure, alphabetSize> vowels{};
};
VowelSeparation vowelSeparation(const CountArray& markedLetter, const CountArray& beforeMarked,
                                const CountArray& afterMarked);

} // namespace model
