// The letter statistics of a cipher text: letter, first-letter, last-letter and one-letter
// word counts with their totals and frequency orders, the contact table, and the marking
// that separates likely consonants from likely vowels. Counts are 64-bit: no text a machine
// can hold makes them wrap.
#pragma once

#include "model/letters.h"

#include <array>
#include <cstdint>

namespace model {

constexpr int letterCountSize = alphabetSize;
// The contact table's class of the word boundary (any run of non-letters); 0..25 are letters.
constexpr int boundaryClass = alphabetSize;
constexpr int contactClasses = alphabetSize + 1;
constexpr int precededBy = 0;
constexpr int followedBy = 1;

using Count = std::int64_t;
using CountArray = std::array<Count, alphabetSize>;
using OrderArray = std::array<std::int16_t, alphabetSize>;
// [class][precededBy or followedBy][class].
using ContactTable = std::array<std::array<std::array<Count, contactClasses>, 2>, contactClasses>;

struct LetterStatistics {
    // In alphabetical order (index 0 is A).
    CountArray letterCount{};
    // The letter counts in descending order; letterOrder gives the letter of each entry.
    CountArray sortedLetterCount{};
    OrderArray letterOrder{};
    // Words beginning with, words ending with, and one-letter words of each letter: in
    // alphabetical order while reading, in descending order with their letters in the
    // order arrays once finished.
    CountArray firstCount{};
    OrderArray firstOrder{};
    CountArray lastCount{};
    OrderArray lastOrder{};
    CountArray singleCount{};
    OrderArray singleOrder{};
    Count letterTotal = 0;
    Count firstTotal = 0;
    Count lastTotal = 0;
    Count singleTotal = 0;
    // How often each class stands before and after each class.
    ContactTable contactTable{};
    // The contacts following each letter, ascending, with the letter of each entry.
    CountArray contactTotal{};
    OrderArray contactOrder{};
    // 1 for each letter the separation pass takes for a consonant; for every letter, how
    // often it stands just before and just after a marked letter.
    CountArray markedLetter{};
    CountArray beforeMarked{};
    CountArray afterMarked{};
};

// All counts zero, every order array 0, 1, ..., 25.
LetterStatistics emptyStatistics();

// Once the counts are read: the totals, the descending orders, the contact totals and the
// separation pass. Call it once.
void finishStatistics(LetterStatistics& statistics);

void zeroCounts(CountArray& counts, OrderArray& order);
Count sumCounts(const CountArray& counts);
// The quicksort of values[0..n-1], ascending, every exchange applied to order as well. Equal
// values end in the order this particular quicksort leaves them, which the frequency lists
// show.
void sortAscending(Count* values, std::int16_t* order, int n);
void reverseOrder(CountArray& values, OrderArray& order);

} // namespace model
