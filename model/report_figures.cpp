/*
 * Computes report figures from finished statistics and a key, without changing either. Percentages
 * in the text and ranked lists go through percentTenths in whole tenths, while the candidate
 * search compares shares as floating-point percentages. The results are plain values in fixed
 * arrays of 26, with a count beside those that may be partly filled.
 */
#include "model/report_figures.h"

#include "model/letters.h"

#include <cmath>
#include <cstdio>

namespace model {

namespace {

// 128 bits hold count * 2000 for every 64-bit count.
__extension__ using Wide = unsigned __int128;

} // namespace

Count percentTenths(Count count, Count total) {
    // Past this test both values are positive, so the casts to unsigned below keep them unchanged.
    if (total <= 0 || count <= 0) {
        return 0;
    }
    if (count > total) {
        count = total;
    }
    // The tenths are count * 1000 / total; adding half the divisor before dividing rounds an
    // exact half upward (6.25 gives 6.3).
    const Wide numerator =
        Wide{static_cast<std::uint64_t>(count)} * 2000 + static_cast<std::uint64_t>(total);
    // Doubling both sides keeps half the total whole even when the total is odd. For 1 of 16,
    // (2000 + 16) / 32 is 63, that is 6.3.
    const Wide denominator = Wide{static_cast<std::uint64_t>(total)} * 2;
    return static_cast<Count>(numerator / denominator);
}

// The percentage is printed from whole tenths, so printf does no rounding of its own: 12 of 96
// gives 125 tenths and "  12 (12.5%)". outSize must be at least 1.
int formatCountAndPercent(char* out, std::size_t outSize, Count count, Count total) {
    const Count tenths = percentTenths(count, total);
    char percent[32];
    std::snprintf(percent, sizeof percent, "%lld.%lld", static_cast<long long>(tenths / 10),
                  static_cast<long long>(tenths % 10));
    const int length =
        std::snprintf(out, outSize, "%4lld (%4s%%)", static_cast<long long>(count), percent);
    if (length < 0) {
        return 0;
    }
    // snprintf returns the length the full text needs, which after a cut is more than was written.
    return static_cast<std::size_t>(length) < outSize ? length : static_cast<int>(outSize) - 1;
}

std::array<RankedFigure, alphabetSize> rankedFigures(const CountArray& counts,
                                                     const OrderArray& order, Count total) {
    std::array<RankedFigure, alphabetSize> figures{};
    for (int i = 0; i < letterCountSize; ++i) {
        const int index = order[i] >= 0 && order[i] < letterCountSize ? order[i] : 0;
        figures[i] = {cipherLetterAt(index), counts[i], percentTenths(counts[i], total)};
    }
    return figures;
}

// Entry i of key and letterCount must mean the same cipher letter, so letterCount has to be the
// alphabetical counts, not the sorted ones. The frequencies are percentages, like share.
std::array<IdeasColumn, alphabetSize>
ideasCandidates(const std::array<float, alphabetSize>& frequency, const CountArray& letterCount,
                Count letterTotal, double tolerance, const KeyTable& key) {
    std::array<IdeasColumn, alphabetSize> columns{};
    for (int i = 0; i < letterCountSize; ++i) {
        IdeasColumn& column = columns[i];
        if (isLetter(key[i])) {
            column.assigned = true;
            continue;
        }
        // Avoids dividing by zero; it follows the key test so that assigned is still set for an
        // empty text.
        if (letterTotal == 0) {
            continue;
        }
        const double share =
            static_cast<double>(letterCount[i]) * 100.0 / static_cast<double>(letterTotal);
        for (int j = 0; j < letterCountSize; ++j) {
            const char plain = plainLetterAt(j);
            const double difference = static_cast<double>(frequency[j]) - share;
            // The bound is strict. A letter seen 30 times in 400 has a share of 7.5, so a
            // tolerance of 1 admits frequencies above 6.5 and below 8.5.
            if (std::fabs(difference) < tolerance && !plainLetterInUse(key, plain)) {
                column.candidates[column.count++] = plain;
            }
        }
    }
    return columns;
}

VowelSeparation vowelSeparation(const CountArray& markedLetter, const CountArray& beforeMarked,
                                const CountArray& afterMarked) {
    VowelSeparation figures;
    for (int i = 0; i < letterCountSize; ++i) {
        // Tested first because a marked letter that is doubled in the text has neighbour counts of
        // its own and would otherwise be listed as a vowel.
        if (markedLetter[i] == 1) {
            figures.consonants[figures.consonantCount++] = cipherLetterAt(i);
        } else if (beforeMarked[i] != 0 || afterMarked[i] != 0) {
            figures.vowels[figures.vowelCount++] = {cipherLetterAt(i), beforeMarked[i],
                                                    afterMarked[i]};
        }
    }
    return figures;
}

} // namespace model
