/*
 * Counts the text's letters regardless of case, then ranks the letter indices by those counts.
 */
#include "keywright/tui/letter_counts.h"

#include <algorithm>
#include <numeric>

namespace tui {

LetterCounts countLetters(const CipherText& text) {
    LetterCounts counts;
    for (const std::size_t at : text.letters) {
        ++counts.count[static_cast<std::size_t>(cipherCapital(text.glyphs[at]) - 'A')];
    }
    counts.total = static_cast<std::int64_t>(text.letters.size());
    std::iota(counts.ranked.begin(), counts.ranked.end(), 0);
    // Stable over indices that start in order: counts of A 2, B 5 and C 2 rank as B, A, C.
    std::stable_sort(counts.ranked.begin(), counts.ranked.end(), [&](int a, int b) {
        return counts.count[static_cast<std::size_t>(a)] >
               counts.count[static_cast<std::size_t>(b)];
    });
    return counts;
}

} // namespace tui
