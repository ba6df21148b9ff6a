#include "workbench/core/statistics.h"

#include <utility>

namespace {

int upperCase(int c) {
    return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
}
bool isLetter(int c) {
    return c >= 'A' && c <= 'Z';
}
bool isBlankOrNewline(int c) {
    return c == ' ' || c == '\n';
}

void countContact(ContactTable& table, int curClass, int prevClass) {
    table[curClass][0][prevClass] += 1;
    table[prevClass][1][curClass] += 1;
}

void sortRange(std::int32_t* values, std::int16_t* order, int lo, int hi) {
    int i = lo;
    int j = hi;
    const std::int32_t pivot = values[(lo + hi) / 2];
    do {
        while (values[i] < pivot && i < hi) {
            ++i;
        }
        while (values[j] > pivot && j > lo) {
            --j;
        }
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

void separateConsonants(SolverState& s) {
    for (int r = 0; r < letterCountSize; ++r) {
        if (s.contactTotal[r] == 0) {
            continue;
        }
        const int letter = s.contactOrder[r];
        if (s.beforeMarked[letter] != 0 || s.afterMarked[letter] != 0) {
            continue;
        }
        s.markedLetter[letter] = 1;
        for (int j = 0; j < letterCountSize; ++j) {
            s.beforeMarked[j] += s.contactTable[letter][0][j];
            s.afterMarked[j] += s.contactTable[letter][1][j];
        }
    }
}

void rankDescending(CountArray& counts, OrderArray& order) {
    sortAscending(counts.data(), order.data(), letterCountSize);
    reverseOrder(counts, order);
}

} // namespace

bool isPunctuation(int c) {
    return (c >= 33 && c <= 47) || (c >= 58 && c <= 64) || (c >= 91 && c <= 96) ||
           (c >= 123 && c <= 126);
}

void readCipherText(platform::DosFile& file, SolverState& s) {
    int prevClass = boundaryClass;
    int prevChar = ' ';
    bool blankPending = false;
    int position = 0;
    for (int c = platform::dosGetc(file); c != platform::dosEnd; c = platform::dosGetc(file)) {
        const int upper = upperCase(c);
        const int curClass = isLetter(upper) ? upper - 'A' : boundaryClass;
        if (curClass == boundaryClass && prevClass != boundaryClass) {
            s.lastCount[prevClass] += 1;
        }
        if (curClass != boundaryClass && prevClass == boundaryClass) {
            s.firstCount[curClass] += 1;
        }
        if (curClass != boundaryClass || prevClass != boundaryClass) {
            countContact(s.contactTable, curClass, prevClass);
            prevClass = curClass;
        }
        if (isLetter(upper)) {
            s.letterCount[curClass] += 1;
            if (isBlankOrNewline(prevChar)) {
                const int next = platform::dosGetc(file);
                if (next != platform::dosEnd) {
                    platform::dosUngetc(file, next);
                    if (isPunctuation(next) || isBlankOrNewline(next)) {
                        s.singleCount[curClass] += 1;
                    }
                }
            }
            blankPending = false;
            if (position < textCapacity) {
                s.cipherText[position++] = static_cast<char>(upper);
            }
        }
        if (position < textCapacity && isBlankOrNewline(upper) && !blankPending) {
            blankPending = true;
            s.cipherText[position++] = ' ';
        }
        if (position < textCapacity && isPunctuation(upper)) {
            s.cipherText[position] = static_cast<char>(upper);
            s.plainText[position] = static_cast<char>(upper);
            ++position;
        }
        prevChar = upper;
    }
    platform::dosClose(file);
    if (prevClass != boundaryClass) {
        s.lastCount[prevClass] += 1;
        countContact(s.contactTable, boundaryClass, prevClass);
    }
    s.textLength = static_cast<std::int16_t>(position);
}

void finishStatistics(SolverState& s) {
    for (int letter = 0; letter < letterCountSize; ++letter) {
        std::int32_t total = 0;
        for (int y = 0; y <= boundaryClass; ++y) {
            total += s.contactTable[letter][1][y];
        }
        s.contactTotal[letter] = total;
    }
    sortAscending(s.contactTotal.data(), s.contactOrder.data(), letterCountSize);
    separateConsonants(s);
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

std::int32_t sumCounts(const CountArray& counts) {
    std::int32_t total = 0;
    for (const std::int32_t count : counts) {
        total += count;
    }
    return total;
}

void sortAscending(std::int32_t* values, std::int16_t* order, int n) {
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
