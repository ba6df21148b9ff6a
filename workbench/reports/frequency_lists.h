// The letter frequency lists: all letters alphabetically, and the ranked lists beside the
// standard English orders.
#pragma once

#include "model/letter_statistics.h"

namespace workbench {

// "No of X's = count (percent%)" for A..Z in two halves of 13 rows, under the heading.
void showAlphabeticalCounts(const model::CountArray& counts, model::Count total,
                            const char* heading);
// The ranked counts with their letters (order), each beside the letter of standardOrder at
// the same rank. A list with a total of 0 shows "There were no one letter words!" instead
// and waits for a key.
void showRankedCounts(const model::CountArray& counts, const model::OrderArray& order,
                      model::Count total, const char* standardOrder, const char* heading);

} // namespace workbench
