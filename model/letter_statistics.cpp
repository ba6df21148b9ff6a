/*
 * Turns raw letter counts and a contact table into totals, frequency lists and a consonant
 * marking. Statistics start from emptyStatistics, are filled by the reading, and then go once
 * through finishStatistics. Each sort moves an order array along with its counts, so a rank can
 * still be traced back to its letter. That works only if the order array starts as 0..25, which
 * zeroCounts sets up.
 */
#include "model/letter_statistics.h"

#include <utility>

namespace model {

namespace {

// Partitions around a pivot value, then sorts both parts. The pivot is copied because exchanges
// may move it. Values 3, 1, 2 with order 0, 1, 2 end as 1, 2, 3 with order 1, 2, 0.
void sortRange(Count* values, std::int16_t* order, int lo, int hi) {
    int i = lo;
    int j = hi;
    const Count pivot = values[(lo + hi) / 2];
    do {
        while (values[i] < pivot && i < hi) {
            ++i;
        }
        while (values[j] > pivot && j > lo) {
            --j;
        }
        // Equality counts too: when both indexes meet, they must step past each other or the loop
        // would not end.
        if (i <= j) {
            std::swap(values[i], values[j]);
            std::swap(order[i], order[j]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (lo < j) {
        sortRange(values, order, lo, j);
    }
    if (i < hi) {
        sortRange(values, order, i, hi);
    }
}

// The letters with the fewest contacts first: each letter not yet next to a marked letter
// is marked, and its neighbours are counted as standing before and after a marked letter.
void separateConsonants(LetterStatistics& s) {
    for (int r = 0; r < letterCountSize; ++r) {
        // Here r is a rank, not a letter. A total of zero means nothing follows the letter, not
        // even a word boundary.
        if (s.contactTotal[r] == 0) {
            continue;
        }
        const int letter = s.contactOrder[r];
        // A letter that already touches a marked one is passed over for good, so the ascending
        // order decides the result. If Q is marked first and U follows it, U is not marked.
        if (s.beforeMarked[letter] != 0 || s.afterMarked[letter] != 0) {
            continue;
        }
        s.markedLetter[letter] = 1;
        for (int j = 0; j < letterCountSize; ++j) {
            // What precedes the marked letter stands before it, hence the pairing. The loop stops
            // at 25, so word boundaries are not counted as neighbours.
            s.beforeMarked[j] += s.contactTable[letter][precededBy][j];
            s.afterMarked[j] += s.contactTable[letter][followedBy][j];
        }
    }
}

void rankDescending(CountArray& counts, OrderArray& order) {
    sortAscending(counts.data(), order.data(), letterCountSize);
    reverseOrder(counts, order);
}

} // namespace

LetterStatistics emptyStatistics() {
    LetterStatistics s;
    zeroCounts(s.letterCount, s.letterOrder);
    zeroCounts(s.firstCount, s.firstOrder);
    zeroCounts(s.lastCount, s.lastOrder);
    zeroCounts(s.singleCount, s.singleOrder);
    zeroCounts(s.contactTotal, s.contactOrder);
    return s;
}

void finishStatistics(LetterStatistics& s) {
    for (int letter = 0; letter < letterCountSize; ++letter) {
        Count total = 0;
        for (int y = 0; y < contactClasses; ++y) {
            total += s.contactTable[letter][followedBy][y];
        }
        s.contactTotal[letter] = total;
    }
    // The separation pass walks letters by rising contact total, so this sort has to come before
    // it.
    sortAscending(s.contactTotal.data(), s.contactOrder.data(), letterCountSize);
    separateConsonants(s);
    // The ranking works on a copy because letterCount must stay alphabetical; the first, last and
    // single counts are reordered in place.
    s.sortedLetterCount = s.letterCount;
    s.letterTotal = sumCounts(s.letterCount);
    s.firstTotal = sumCounts(s.firstCount);
    s.lastTotal = sumCounts(s.lastCount);
    s.singleTotal = sumCounts(s.singleCount);
    rankDescending(s.sortedLetterCount, s.letterOrder);
    rankDescending(s.firstCount, s.firstOrder);
    rankDescending(s.lastCount, s.lastOrder);
    rankDescending(s.singleCount, s.singleOrder);
}

void zeroCounts(CountArray& counts, OrderArray& order) {
    for (int k = 0; k < letterCountSize; ++k) {
        counts[k] = 0;
        order[k] = static_cast<std::int16_t>(k);
    }
}

Count sumCounts(const CountArray& counts) {
    Count total = 0;
    for (const Count count : counts) {
        total += count;
    }
    return total;
}

void sortAscending(Count* values, std::int16_t* order, int n) {
    // sortRange reads a pivot before it checks anything, so an empty range must not reach it.
    if (n > 0) {
        sortRange(values, order, 0, n - 1);
    }
}

void reverseOrder(CountArray& values, OrderArray& order) {
    for (int k = 0; k < letterCountSize / 2; ++k) {
        std::swap(values[k], values[letterCountSize - 1 - k]);
        std::swap(order[k], order[letterCountSize - 1 - k]);
    }
}

} // namespace model
