/*
 * Splits a cipher text in one pass into letters, distinct words and neighbouring word pairs,
 * counting repeats, and then judges from the word lengths whether the spacing can be trusted as
 * word divisions. Maps from content to index keep the lists in order of first occurrence while
 * repeats only raise a count.
 */
#include "solver/cipher_layout.h"

#include "solver/letters.h"

#include <map>

namespace solver {

namespace {

// A run of this many letters with no division is no English text's word.
constexpr int longestUndividedRun = 24;
// Average word lengths above this mean the spaces are not word divisions.
constexpr double longestAverageWord = 9.0;
// Groups of one length, this many at least, form a patristocrat's spacing.
constexpr int fewestGroups = 4;
constexpr int shortestGroup = 4;

} // namespace

CipherLayout layoutCipher(const std::string& text) {
    CipherLayout layout;
    // The piece flag is part of the key, so an "S" standing alone and the "S" of "IT'S" are
    // separate entries.
    std::map<std::pair<bool, std::vector<std::uint8_t>>, std::size_t> known;
    std::map<std::pair<std::size_t, std::size_t>, std::size_t> knownPairs;
    std::vector<std::uint8_t> current;
    bool currentIsPiece = false;
    // The word before, while only spaces have followed it.
    std::size_t previous = 0;
    bool previousOpen = false;
    // Closes the current run, if there is one; nextIsPiece says whether the run to come follows an
    // apostrophe. "THE CAT THE CAT" gives two words, each occurring twice, and the pairs THE CAT
    // twice and CAT THE once.
    auto finish = [&](bool nextIsPiece) {
        if (!current.empty()) {
            const auto found = known.try_emplace({currentIsPiece, current}, layout.words.size());
            if (found.second) {
                layout.words.push_back(CipherWord{current, currentIsPiece, 0});
            }
            const std::size_t word = found.first->second;
            ++layout.words[word].occurrences;
            if (previousOpen && !currentIsPiece) {
                const auto pair = knownPairs.try_emplace({previous, word}, layout.pairs.size());
                if (pair.second) {
                    layout.pairs.push_back({static_cast<std::uint32_t>(previous),
                                            static_cast<std::uint32_t>(word), 0});
                }
                ++layout.pairs[pair.first->second].occurrences;
            }
            previous = word;
            // Neither a piece nor the word before its apostrophe can open a pair, so "IT'S ON"
            // yields none.
            previousOpen = !currentIsPiece && !nextIsPiece;
            layout.wordLengths.push_back(static_cast<int>(current.size()));
            current.clear();
        }
        currentIsPiece = nextIsPiece;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int letter = letterIndex(text[i]);
        if (letter >= 0) {
            current.push_back(static_cast<std::uint8_t>(letter));
            layout.letters.push_back(static_cast<std::uint8_t>(letter));
            layout.present[static_cast<std::size_t>(letter)] = true;
            continue;
        }
        // Only an apostrophe with letters on both sides starts a piece; the one ending "DOGS'" is
        // plain punctuation.
        const bool apostrophe = text[i] == '\'' && !current.empty() && i + 1 < text.size() &&
                                letterIndex(text[i + 1]) >= 0;
        finish(apostrophe);
        // Must come after finish, which has just opened the word for pairing: in "CAT, DOG" the
        // comma closes it again, while further spaces leave it open.
        if (text[i] != ' ' && text[i] != '\n' && text[i] != '\r' && text[i] != '\t') {
            previousOpen = false;
        }
    }
    // The last run has no separator after it to close it.
    finish(false);
    return layout;
}

bool looksUndivided(const CipherLayout& layout) {
    const auto& lengths = layout.wordLengths;
    if (lengths.empty()) {
        return false;
    }
    for (const int length : lengths) {
        if (length > longestUndividedRun) {
            return true;
        }
    }
    const double average =
        static_cast<double>(layout.letters.size()) / static_cast<double>(lengths.size());
    if (average > longestAverageWord) {
        return true;
    }
    if (static_cast<int>(lengths.size()) < fewestGroups || lengths.front() < shortestGroup) {
        return false;
    }
    // The last group is left out here and may only be shorter: lengths 5 5 5 5 3 count as
    // undivided, 5 5 5 5 6 do not.
    for (std::size_t i = 0; i + 1 < lengths.size(); ++i) {
        if (lengths[i] != lengths.front()) {
            return false;
        }
    }
    return lengths.back() <= lengths.front();
}

} // namespace solver
