#include "solver/reading_cost.h"

#include <algorithm>
#include <climits>

namespace solver {

bool sameReading(const CipherLayout& layout, const Key& a, const Key& b) {
    for (std::size_t c = 0; c < 26; ++c) {
        if (layout.present[c] && a[c] != b[c]) {
            return false;
        }
    }
    return true;
}

WordReading readWord(const LanguageModel& model, const std::uint8_t* letters, int length,
                     bool piece) {
    const int spelled = model.spelledCost(letters, length) + unknownWordCost;
    if (piece) {
        const int known = model.pieceCost(letters, length);
        return {known == notAWord ? spelled : std::min(known, spelled), notAWord};
    }
    const int index = model.wordIndex(letters, length);
    if (index == notAWord) {
        return {spelled, notAWord};
    }
    return {std::min(model.listCost(index), spelled), index};
}

int plainWordCost(const LanguageModel& model, const std::uint8_t* letters, int length, bool piece) {
    return readWord(model, letters, length, piece).cost;
}

int bestSplitCost(const LanguageModel& model, const std::vector<std::uint8_t>& plain,
                  std::vector<int>* wordStarts) {
    const int n = static_cast<int>(plain.size());
    std::vector<int> best(static_cast<std::size_t>(n) + 1, INT_MAX);
    std::vector<int> from(static_cast<std::size_t>(n) + 1, 0);
    best[0] = 0;
    for (int start = 0; start < n; ++start) {
        const int here = best[static_cast<std::size_t>(start)];
        if (here == INT_MAX) {
            continue;
        }
        const std::uint8_t* letters = plain.data() + start;
        const int longest = std::min(longestKnownWord, n - start);
        // The letters from start grow one at a time: their prefix hash and their spelled
        // cost so far, with the last three symbols as the context.
        std::uint64_t prefix = LanguageModel::prefixStart();
        bool known = true;
        int spelledSoFar = 0;
        int a = boundarySymbol;
        int b = boundarySymbol;
        int c = boundarySymbol;
        for (int length = 1; length <= longest; ++length) {
            const std::uint8_t letter = letters[length - 1];
            if (known) {
                prefix = LanguageModel::nextPrefix(prefix, letter);
                known = model.isPrefix(prefix);
            }
            if (!known && length > longestUnknownWord) {
                break;
            }
            spelledSoFar += model.inWordCost(a, b, c, letter);
            a = b;
            b = c;
            c = letter;
            int cost = known ? model.wordCost(letters, length) : notAWord;
            if (length <= 2) {
                const int piece = model.pieceCost(letters, length);
                if (piece != notAWord &&
                    (cost == notAWord || piece + pieceInRunningTextCost < cost)) {
                    cost = piece + pieceInRunningTextCost;
                }
            }
            if (length <= longestUnknownWord) {
                const int spelled =
                    spelledSoFar + model.inWordCost(a, b, c, boundarySymbol) + unknownWordCost;
                cost = cost == notAWord ? spelled : std::min(cost, spelled);
            }
            if (cost == notAWord) {
                continue;
            }
            const std::size_t end = static_cast<std::size_t>(start + length);
            if (here + cost < best[end]) {
                best[end] = here + cost;
                from[end] = start;
            }
        }
    }
    if (wordStarts != nullptr) {
        wordStarts->clear();
        for (int end = n; end > 0; end = from[static_cast<std::size_t>(end)]) {
            wordStarts->push_back(from[static_cast<std::size_t>(end)]);
        }
        std::reverse(wordStarts->begin(), wordStarts->end());
    }
    return best[static_cast<std::size_t>(n)];
}

int dividedCost(const LanguageModel& model, const CipherLayout& layout, const Key& key) {
    int total = 0;
    std::vector<std::uint8_t> plain;
    std::vector<int> indices;
    for (const CipherWord& word : layout.words) {
        plain.clear();
        for (const std::uint8_t letter : word.letters) {
            plain.push_back(key[letter]);
        }
        const WordReading reading =
            readWord(model, plain.data(), static_cast<int>(plain.size()), word.piece);
        total += word.occurrences * reading.cost;
        indices.push_back(reading.index);
    }
    for (const CipherPair& pair : layout.pairs) {
        total -= pair.occurrences * model.pairBonus(indices[pair.first], indices[pair.second]);
    }
    return total;
}

int runningCost(const LanguageModel& model, const CipherLayout& layout, const Key& key) {
    int total = 0;
    const auto& letters = layout.letters;
    for (std::size_t i = 3; i < letters.size(); ++i) {
        total += model.runningCost(key[letters[i - 3]], key[letters[i - 2]], key[letters[i - 1]],
                                   key[letters[i]]);
    }
    return total;
}

int undividedCost(const LanguageModel& model, const CipherLayout& layout, const Key& key) {
    std::vector<std::uint8_t> plain;
    plain.reserve(layout.letters.size());
    for (const std::uint8_t letter : layout.letters) {
        plain.push_back(key[letter]);
    }
    return bestSplitCost(model, plain);
}

} // namespace solver
