// Reading the cipher text once: its screen layout and the letter statistics, then the
// totals, the frequency orders and the consonant/vowel marking derived from them.
#pragma once

#include "platform/dos_file.h"
#include "workbench/core/solver_state.h"

// The reading pass over the whole file and its end-of-file steps; closes the file.
void readCipherText(platform::DosFile& file, SolverState& state);
// Totals, orders and the separation pass, once after reading.
void finishStatistics(SolverState& state);

void zeroCounts(CountArray& counts, OrderArray& order);
std::int32_t sumCounts(const CountArray& counts);
// The quicksort of values[0..n-1], ascending, every exchange applied to order as well.
void sortAscending(std::int32_t* values, std::int16_t* order, int n);
void reverseOrder(CountArray& values, OrderArray& order);

// The printable characters that are neither letters, digits nor blank.
constexpr bool isPunctuation(int c) {
    return (c >= 33 && c <= 47) || (c >= 58 && c <= 64) || (c >= 91 && c <= 96) ||
           (c >= 123 && c <= 126);
}
