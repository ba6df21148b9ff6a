#include "workbench/core/statistics.h"

#include <array>
#include <utility>

namespace {

// What the reading pass needs to know of each byte, looked up once per character.
constexpr std::uint8_t blankOrNewline = 1;
constexpr std::uint8_t punctuation = 2;

struct CharKind {
    std::uint8_t letterClass; // 0..25 for a letter of either case, the boundary class otherwise
    std::uint8_t upper;       // the byte upper-cased
    std::uint8_t flags;
};

constexpr std::array<CharKind, 256> makeCharKinds() {
    std::array<CharKind, 256> kinds{};
    for (int c = 0; c < 256; ++c) {
        const int upper = (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
        const bool letter = upper >= 'A' && upper <= 'Z';
        kinds[c].letterClass = static_cast<std::uint8_t>(letter ? upper - 'A' : boundaryClass);
        kinds[c].upper = static_cast<std::uint8_t>(upper);
        kinds[c].flags =
            static_cast<std::uint8_t>((upper == ' ' || upper == '\n' ? blankOrNewline : 0) |
                                      (isPunctuation(upper) ? punctuation : 0));
    }
    return kinds;
}

constexpr std::array<CharKind, 256> charKinds = makeCharKinds();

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

namespace {

// The counting of one character: its contact with the character before it (a run of
// non-letters counting as one boundary) and, for a letter after a blank or a line end, the
// look-ahead that tells a one-letter word. Only the "preceded by" half of the contact table
// is counted here; the "followed by" half is its mirror image and is filled in at the end,
// and so are the letter, first-letter and last-letter counts, which are contacts too.
inline void countCharacter(platform::DosFile& file, SolverState& s, const CharKind kind,
                           int& prevClass, std::uint8_t prevFlags) {
    const int curClass = kind.letterClass;
    if (curClass == boundaryClass) {
        if (prevClass != boundaryClass) {
            s.contactTable[curClass][0][prevClass] += 1;
            prevClass = curClass;
        }
        return;
    }
    s.contactTable[curClass][0][prevClass] += 1;
    prevClass = curClass;
    if ((prevFlags & blankOrNewline) != 0) {
        const int next = platform::dosPeek(file);
        if (next != platform::dosEnd && (charKinds[static_cast<unsigned char>(next)].flags &
                                         (blankOrNewline | punctuation)) != 0) {
            s.singleCount[curClass] += 1;
        }
    }
}

} // namespace

void readCipherText(platform::DosFile& file, SolverState& s) {
    int prevClass = boundaryClass;
    std::uint8_t prevFlags = blankOrNewline; // the text counts as preceded by a blank
    bool blankPending = false;
    int position = 0;
    int c = platform::dosGetc(file);
    // While the layout has room: count and lay out.
    for (; c != platform::dosEnd && position < textCapacity; c = platform::dosGetc(file)) {
        const CharKind kind = charKinds[static_cast<unsigned char>(c)];
        countCharacter(file, s, kind, prevClass, prevFlags);
        if (kind.letterClass != boundaryClass) {
            blankPending = false;
            s.cipherText[position++] = static_cast<char>(kind.upper);
        } else if ((kind.flags & blankOrNewline) != 0 && !blankPending) {
            blankPending = true;
            s.cipherText[position++] = ' ';
        } else if ((kind.flags & punctuation) != 0) {
            s.cipherText[position] = static_cast<char>(kind.upper);
            s.plainText[position] = static_cast<char>(kind.upper);
            ++position;
        }
        prevFlags = kind.flags;
    }
    // The rest of the file, however long, is counted only.
    for (; c != platform::dosEnd; c = platform::dosGetc(file)) {
        const CharKind kind = charKinds[static_cast<unsigned char>(c)];
        countCharacter(file, s, kind, prevClass, prevFlags);
        prevFlags = kind.flags;
    }
    platform::dosClose(file);
    // The end of the file closes the last word.
    if (prevClass != boundaryClass) {
        s.contactTable[boundaryClass][0][prevClass] += 1;
    }
    for (int x = 0; x <= boundaryClass; ++x) {
        for (int y = 0; y <= boundaryClass; ++y) {
            s.contactTable[x][1][y] = s.contactTable[y][0][x];
        }
    }
    for (int letter = 0; letter < letterCountSize; ++letter) {
        std::int32_t following = 0;
        for (int y = 0; y <= boundaryClass; ++y) {
            following += s.contactTable[letter][1][y];
        }
        s.letterCount[letter] = following;
        s.firstCount[letter] = s.contactTable[letter][0][boundaryClass];
        s.lastCount[letter] = s.contactTable[letter][1][boundaryClass];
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
