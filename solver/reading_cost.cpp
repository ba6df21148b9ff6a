#include "solver/reading_cost.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

namespace solver {

bool sameReading(const CipherLayout& layout, const Key& a, const Key& b) {
    for (std::size_t c = 0; c < model::alphabetSize; ++c) {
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

namespace {

// The costs of the words that a split may take from plain letters as unknown words: spelled
// out, plus unknownWordCost. From its fourth letter on, a word's letter costs depend only on the
// three letters before it, wherever the word starts, so they are summed once for the whole text.
class SpelledCosts {
  public:
    SpelledCosts(const LanguageModel& model, const std::vector<std::uint8_t>& plain)
        : model_(model), plain_(plain), inner_(plain.size() + 1, 0), ends_(plain.size() + 1, 0) {
        for (std::size_t i = 3; i <= plain.size(); ++i) {
            const int a = plain[i - 3];
            const int b = plain[i - 2];
            const int c = plain[i - 1];
            ends_[i] = model.inWordCost(a, b, c, boundarySymbol);
            inner_[i] =
                inner_[i - 1] + (i < plain.size() ? model.inWordCost(a, b, c, plain[i]) : 0);
        }
    }

    // The costs of the unknown words of 1 to `lengths` letters from start into costs[1] to
    // costs[lengths] (lengths at most longestUnknownWord).
    void fromStart(std::size_t start, int lengths, int* costs) const {
        const int b = boundarySymbol;
        const std::uint8_t* p = plain_.data() + start;
        int head = unknownWordCost + model_.inWordCost(b, b, b, p[0]);
        costs[1] = head + model_.inWordCost(b, b, p[0], b);
        if (lengths < 2) {
            return;
        }
        head += model_.inWordCost(b, b, p[0], p[1]);
        costs[2] = head + model_.inWordCost(b, p[0], p[1], b);
        if (lengths < 3) {
            return;
        }
        head += model_.inWordCost(b, p[0], p[1], p[2]);
        // inner_[end - 1] - inner_[start + 2]: the word's letters from its fourth on.
        const int base = head - inner_[start + 2];
        for (int length = 3; length <= lengths; ++length) {
            const std::size_t end = start + static_cast<std::size_t>(length);
            costs[length] = base + inner_[end - 1] + ends_[end];
        }
    }

  private:
    const LanguageModel& model_;
    const std::vector<std::uint8_t>& plain_;
    // inner_[k]: the letters from the text's fourth to the one at k, each after the three
    // before it; ends_[k]: a word's end after the three letters before k.
    std::vector<int> inner_;
    std::vector<int> ends_;
};

} // namespace

namespace {

// The costs of the words a split may take from `start`, each the cheapest of it listed,
// spelled out as an unknown word or taken as a piece: into costs[1] to costs[longest]
// (INT_MAX where there is none), and where indices is given, each one's listed index into
// indices[1] to indices[longest] (notAWord where it is not listed).
void wordsFrom(const LanguageModel& model, const SpelledCosts& spelled,
               const std::vector<std::uint8_t>& plain, int start, int longest, int* costs,
               int* indices) {
    const std::uint8_t* letters = plain.data() + start;
    const int longestSpelled = std::min(longestUnknownWord, longest);
    spelled.fromStart(static_cast<std::size_t>(start), longestSpelled, costs);
    for (int length = longestSpelled + 1; length <= longest; ++length) {
        costs[length] = INT_MAX;
    }
    if (indices != nullptr) {
        std::fill(indices + 1, indices + longest + 1, notAWord);
    }
    for (int length = 1; length <= 2 && length <= longest; ++length) {
        const int piece = model.pieceCost(letters, length);
        if (piece != notAWord) {
            costs[length] = std::min(costs[length], piece + pieceInRunningTextCost);
        }
    }
    // The letters from start grow one at a time while some listed word starts with them:
    // their prefix hash and their word hash.
    std::uint64_t prefix = LanguageModel::prefixStart();
    std::uint32_t wordHash = LanguageModel::wordHashStart();
    for (int length = 1; length <= longest; ++length) {
        const std::uint8_t letter = letters[length - 1];
        prefix = LanguageModel::nextPrefix(prefix, letter);
        if (!model.isPrefix(prefix, letters, length)) {
            break;
        }
        wordHash = LanguageModel::nextWordHash(wordHash, letter);
        const int word = model.wordCost(wordHash, letters, length);
        if (word != notAWord) {
            costs[length] = std::min(costs[length], word);
            if (indices != nullptr) {
                indices[length] = model.wordIndex(wordHash, letters, length);
            }
        }
    }
}

// The word starts of a split from where each place's last word starts.
void startsFrom(const std::vector<int>& from, int n, std::vector<int>& wordStarts) {
    wordStarts.clear();
    for (int end = n; end > 0; end = from[static_cast<std::size_t>(end)]) {
        wordStarts.push_back(from[static_cast<std::size_t>(end)]);
    }
    std::reverse(wordStarts.begin(), wordStarts.end());
}

} // namespace

int bestSplitCost(const LanguageModel& model, const std::vector<std::uint8_t>& plain,
                  std::vector<int>* wordStarts) {
    const int n = static_cast<int>(plain.size());
    std::vector<int> best(static_cast<std::size_t>(n) + 1, INT_MAX);
    std::vector<int> from(static_cast<std::size_t>(n) + 1, 0);
    const SpelledCosts spelled(model, plain);
    best[0] = 0;
    int costs[longestKnownWord + 1];
    for (int start = 0; start < n; ++start) {
        const int here = best[static_cast<std::size_t>(start)];
        if (here == INT_MAX) {
            continue;
        }
        const int longest = std::min(longestKnownWord, n - start);
        wordsFrom(model, spelled, plain, start, longest, costs, nullptr);
        for (int length = 1; length <= longest; ++length) {
            const std::size_t end = static_cast<std::size_t>(start + length);
            if (costs[length] != INT_MAX && here + costs[length] < best[end]) {
                best[end] = here + costs[length];
                from[end] = start;
            }
        }
    }
    if (wordStarts != nullptr) {
        startsFrom(from, n, *wordStarts);
    }
    return best[static_cast<std::size_t>(n)];
}

namespace {

// A split of the letters before a place, by the last word it ends with: its cost (less its
// pairs' bonuses), that word's listed index (notAWord for an unknown word or a piece) and
// its length.
struct SplitEnding {
    int cost = INT_MAX;
    int index = notAWord;
    int length = 0;
};

// The splits that can go on from a place, one for each listed word they may end with there
// and one for all that end with a word the list lacks (none of which gives a pair bonus, so
// only the cheapest matters). At the text's start, the empty split.
void endingsAt(const std::vector<SplitEnding>& ends, int place, std::vector<SplitEnding>& out) {
    out.clear();
    if (place == 0) {
        out.push_back({0, notAWord, 0});
        return;
    }
    SplitEnding unlisted;
    const std::size_t row = static_cast<std::size_t>(place) * (longestKnownWord + 1);
    for (int length = 1; length <= std::min(place, longestKnownWord); ++length) {
        const SplitEnding& e = ends[row + static_cast<std::size_t>(length)];
        if (e.cost == INT_MAX) {
            continue;
        }
        if (e.index != notAWord) {
            out.push_back(e);
        } else if (e.cost < unlisted.cost) {
            unlisted = e;
        }
    }
    if (unlisted.cost != INT_MAX) {
        out.push_back(unlisted);
    }
}

// The length of the last word of the cheapest split of all n letters in ends (0 for no
// letters).
int cheapestLastWord(const std::vector<SplitEnding>& ends, int n) {
    const std::size_t last = static_cast<std::size_t>(n) * (longestKnownWord + 1);
    int length = 0;
    int cheapest = INT_MAX;
    for (int l = 1; l <= std::min(n, longestKnownWord); ++l) {
        if (ends[last + static_cast<std::size_t>(l)].cost < cheapest) {
            cheapest = ends[last + static_cast<std::size_t>(l)].cost;
            length = l;
        }
    }
    return length;
}

// Where the words of the split of n letters whose last word has `length` letters start,
// from the length of the word before each (in `before`, as ends holds the splits).
void pairedWordStarts(const std::vector<int>& before, int n, int length,
                      std::vector<int>& wordStarts) {
    wordStarts.clear();
    for (int end = n, l = length; end > 0 && l > 0;) {
        const int next = before[static_cast<std::size_t>(end) * (longestKnownWord + 1) +
                                static_cast<std::size_t>(l)];
        end -= l;
        wordStarts.push_back(end);
        l = next;
    }
    std::reverse(wordStarts.begin(), wordStarts.end());
}

// The bonuses of the pairs lately asked for on this thread: a climb splits one text again
// and again, and asks for the same pairs, which the model finds in a table far larger than
// the processor's caches.
class RecentPairs {
  public:
    int bonus(const LanguageModel& model, int first, int second) {
        if (first == notAWord) {
            return 0;
        }
        const std::uint32_t slot =
            (static_cast<std::uint32_t>(first) * 2654435761u ^ static_cast<std::uint32_t>(second)) &
            (slots - 1);
        Entry& entry = entries_[slot];
        if (entry.model != &model || entry.first != first || entry.second != second) {
            entry = {&model, first, second, model.pairBonus(first, second)};
        }
        return entry.bonus;
    }

  private:
    static constexpr std::uint32_t slots = 1u << 12;
    struct Entry {
        const LanguageModel* model = nullptr;
        int first = notAWord;
        int second = notAWord;
        int bonus = 0;
    };
    std::array<Entry, slots> entries_{};
};

} // namespace

int pairedSplitCost(const LanguageModel& model, const std::vector<std::uint8_t>& plain,
                    std::vector<int>* wordStarts) {
    thread_local RecentPairs recent;
    const int n = static_cast<int>(plain.size());
    constexpr std::size_t width = longestKnownWord + 1;
    // ends[e * width + l]: the cheapest split of the first e letters whose last word has l
    // letters, and the length of the word before that one (0: none) in `before`.
    // Kept between calls on each thread: a climb asks for thousands of splits.
    thread_local std::vector<SplitEnding> ends;
    thread_local std::vector<int> before;
    thread_local std::vector<SplitEnding> endings;
    ends.assign((static_cast<std::size_t>(n) + 1) * width, SplitEnding{});
    before.assign(ends.size(), 0);
    const SpelledCosts spelled(model, plain);
    int costs[longestKnownWord + 1];
    int indices[longestKnownWord + 1];
    for (int start = 0; start < n; ++start) {
        endingsAt(ends, start, endings);
        if (endings.empty()) {
            continue;
        }
        const int longest = std::min(longestKnownWord, n - start);
        wordsFrom(model, spelled, plain, start, longest, costs, indices);
        for (int length = 1; length <= longest; ++length) {
            if (costs[length] == INT_MAX) {
                continue;
            }
            const std::size_t at =
                static_cast<std::size_t>(start + length) * width + static_cast<std::size_t>(length);
            for (const SplitEnding& e : endings) {
                const int cost =
                    e.cost + costs[length] - recent.bonus(model, e.index, indices[length]);
                if (cost < ends[at].cost) {
                    ends[at] = {cost, indices[length], length};
                    before[at] = e.length;
                }
            }
        }
    }
    const int length = cheapestLastWord(ends, n);
    if (wordStarts != nullptr) {
        pairedWordStarts(before, n, length, *wordStarts);
    }
    if (length == 0) {
        return n == 0 ? 0 : INT_MAX;
    }
    return ends[static_cast<std::size_t>(n) * width + static_cast<std::size_t>(length)].cost;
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

namespace {

// The bonuses of the pairs of words that follow each other in a split of the letters, its
// words starting at wordStarts (in order, the first at 0).
int pairBonusesOfSplit(const LanguageModel& model, const std::vector<std::uint8_t>& plain,
                       const std::vector<int>& wordStarts) {
    int bonuses = 0;
    int previous = notAWord;
    for (std::size_t i = 0; i < wordStarts.size(); ++i) {
        const int start = wordStarts[i];
        const int end =
            i + 1 < wordStarts.size() ? wordStarts[i + 1] : static_cast<int>(plain.size());
        const int word = model.wordIndex(plain.data() + start, end - start);
        if (i > 0) {
            bonuses += model.pairBonus(previous, word);
        }
        previous = word;
    }
    return bonuses;
}

} // namespace

std::vector<std::uint8_t> plainLetters(const CipherLayout& layout, const Key& key) {
    std::vector<std::uint8_t> plain;
    plain.reserve(layout.letters.size());
    for (const std::uint8_t letter : layout.letters) {
        plain.push_back(key[letter]);
    }
    return plain;
}

int undividedCost(const LanguageModel& model, const CipherLayout& layout, const Key& key) {
    return pairedSplitCost(model, plainLetters(layout, key));
}

int wordSplitCost(const LanguageModel& model, const CipherLayout& layout, const Key& key) {
    const std::vector<std::uint8_t> plain = plainLetters(layout, key);
    std::vector<int> wordStarts;
    const int split = bestSplitCost(model, plain, &wordStarts);
    return split - pairBonusesOfSplit(model, plain, wordStarts);
}

} // namespace solver
