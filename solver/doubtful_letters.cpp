#include "solver/doubtful_letters.h"

#include "model/letters.h"
#include "solver/cipher_layout.h"
#include "solver/key_search.h"
#include "solver/letters.h"
#include "solver/reading_cost.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <optional>

namespace solver {

namespace {

// The reading's key as a permutation: the letters it gives, the cipher letters not in the
// text given the plain letters left over, in alphabet order.
Key fullKey(const std::array<char, model::alphabetSize>& key) {
    Key full{};
    std::array<bool, model::alphabetSize> taken{};
    std::array<bool, model::alphabetSize> given{};
    for (std::size_t c = 0; c < model::alphabetSize; ++c) {
        const int plain = letterIndex(key[c]);
        if (plain >= 0 && !taken[static_cast<std::size_t>(plain)]) {
            full[c] = static_cast<std::uint8_t>(plain);
            taken[static_cast<std::size_t>(plain)] = true;
            given[c] = true;
        }
    }
    std::size_t next = 0;
    for (std::size_t c = 0; c < model::alphabetSize; ++c) {
        if (!given[c]) {
            while (taken[next]) {
                ++next;
            }
            full[c] = static_cast<std::uint8_t>(next);
            taken[next] = true;
        }
    }
    return full;
}

void swapLetters(Key& key, const std::pair<int, int>& swap) {
    std::swap(key[static_cast<std::size_t>(swap.first)],
              key[static_cast<std::size_t>(swap.second)]);
}

int readingCost(const LanguageModel& model, const CipherLayout& layout, const Key& key,
                bool undivided) {
    return undivided ? undividedCost(model, layout, key) : dividedCost(model, layout, key);
}

// How many swaps of an undivided text are scored by its split into words.
constexpr std::size_t splitScoredSwaps = 40;

// The nearest other reading found so far for one cipher letter.
struct Nearest {
    int delta = INT_MAX; // its cost less the reading's
    Key key{};
};

// The word of a divided text around position at: the letters before and after it, up to
// anything that is no letter.
std::string wordAround(const std::string& plain, std::size_t at) {
    std::size_t start = at;
    while (start > 0 && letterIndex(plain[start - 1]) >= 0) {
        --start;
    }
    std::size_t end = at;
    while (end < plain.size() && letterIndex(plain[end]) >= 0) {
        ++end;
    }
    return plain.substr(start, end - start);
}

// The word of a divided text with the first occurrence of cipher letter c, as key reads it.
std::string dividedWordWith(const std::string& text, const Key& key, int c) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (letterIndex(text[at]) == c) {
            std::string plain = text;
            for (char& letter : plain) {
                const int cipher = letterIndex(letter);
                if (cipher >= 0) {
                    letter = static_cast<char>('a' + key[static_cast<std::size_t>(cipher)]);
                }
            }
            return wordAround(plain, at);
        }
    }
    return "";
}

// The word of an undivided text's best split under key that holds the first occurrence of
// cipher letter c.
std::string undividedWordWith(const LanguageModel& model, const CipherLayout& layout,
                              const Key& key, int c) {
    const std::vector<std::uint8_t> plain = plainLetters(layout, key);
    std::vector<int> starts;
    pairedSplitCost(model, plain, &starts);
    const auto first = std::find(layout.letters.begin(), layout.letters.end(), c);
    const int at = static_cast<int>(first - layout.letters.begin());
    std::string word;
    for (std::size_t w = 0; w < starts.size(); ++w) {
        const int end =
            w + 1 < starts.size() ? starts[w + 1] : static_cast<int>(layout.letters.size());
        if (starts[w] <= at && at < end) {
            for (int i = starts[w]; i < end; ++i) {
                word += static_cast<char>('a' + plain[static_cast<std::size_t>(i)]);
            }
        }
    }
    return word;
}

// The swaps worth scoring: all of them for a divided text; for an undivided one, whose
// every score is a split of the whole text, those that the running-text letter costs find
// nearest.
std::vector<std::pair<int, int>> swapsToScore(const LanguageModel& model,
                                              const CipherLayout& layout, const Key& reading,
                                              const std::array<int, model::alphabetSize>& pinned,
                                              bool undivided) {
    std::vector<std::pair<int, int>> swaps = movablePairs(layout, pinned);
    if (!undivided || swaps.size() <= splitScoredSwaps) {
        return swaps;
    }
    const int running = runningCost(model, layout, reading);
    std::vector<std::pair<int, std::size_t>> byRunning;
    for (std::size_t i = 0; i < swaps.size(); ++i) {
        Key swapped = reading;
        swapLetters(swapped, swaps[i]);
        byRunning.emplace_back(runningCost(model, layout, swapped) - running, i);
    }
    std::partial_sort(byRunning.begin(), byRunning.begin() + splitScoredSwaps, byRunning.end());
    std::vector<std::pair<int, int>> nearest;
    for (std::size_t i = 0; i < splitScoredSwaps; ++i) {
        nearest.push_back(swaps[byRunning[i].second]);
    }
    return nearest;
}

// For each cipher letter of the text, the cheapest of the swapped readings that change it.
std::array<Nearest, model::alphabetSize>
nearestReadings(const LanguageModel& model, const CipherLayout& layout, const Key& reading,
                const std::vector<std::pair<int, int>>& swaps, bool undivided) {
    const int base = readingCost(model, layout, reading, undivided);
    std::array<Nearest, model::alphabetSize> nearest{};
    for (const std::pair<int, int>& swap : swaps) {
        Key swapped = reading;
        swapLetters(swapped, swap);
        const int delta = readingCost(model, layout, swapped, undivided) - base;
        for (const int letter : {swap.first, swap.second}) {
            const std::size_t c = static_cast<std::size_t>(letter);
            if (layout.present[c] && delta < nearest[c].delta) {
                nearest[c] = {delta, swapped};
            }
        }
    }
    return nearest;
}

// The text's cipher letters that fixed pins, with their plain letters; freeLetter elsewhere.
std::array<int, model::alphabetSize>
pinnedLetters(const CipherLayout& layout, const std::array<char, model::alphabetSize>& fixed) {
    std::array<int, model::alphabetSize> pinned;
    for (std::size_t c = 0; c < model::alphabetSize; ++c) {
        const int plain = letterIndex(fixed[c]);
        pinned[c] = plain >= 0 && layout.present[c] ? plain : freeLetter;
    }
    return pinned;
}

// How many letters of the text an alternative changes more than a swap can: a swap changes
// two cipher letters, or one that takes a plain letter the reading does not use.
constexpr int lettersOneSwapChanges = 2;

// The text's cipher letters that the other key reads differently.
std::vector<std::size_t> changedLetters(const CipherLayout& layout, const Key& reading,
                                        const Key& other) {
    std::vector<std::size_t> changed;
    for (std::size_t c = 0; c < model::alphabetSize; ++c) {
        if (layout.present[c] && other[c] != reading[c]) {
            changed.push_back(c);
        }
    }
    return changed;
}

// The word with the first occurrence of cipher letter c, as key reads it.
std::string wordWith(const std::string& text, const CipherLayout& layout, const Key& key,
                     std::size_t c, bool undivided) {
    return undivided ? undividedWordWith(LanguageModel::get(), layout, key, static_cast<int>(c))
                     : dividedWordWith(text, key, static_cast<int>(c));
}

// Adds the doubt, or keeps the nearer one when its letter has one already.
void addDoubt(std::vector<DoubtfulLetter>& doubts, const DoubtfulLetter& doubt) {
    for (DoubtfulLetter& known : doubts) {
        if (known.cipher == doubt.cipher) {
            if (doubt.margin < known.margin) {
                known = doubt;
            }
            return;
        }
    }
    doubts.push_back(doubt);
}

// How much less likely (in nats) the other reading is than the reading, when it changes more
// letters than a swap can; nothing when it does not.
std::optional<double> searchedMargin(const LanguageModel& model, const CipherLayout& layout,
                                     const Key& reading, int baseCost, const Key& other,
                                     bool undivided) {
    if (changedLetters(layout, reading, other).size() <= lettersOneSwapChanges) {
        return std::nullopt;
    }
    return (readingCost(model, layout, other, undivided) - baseCost) / costPerNat;
}

// The doubts of the letters that the search's other readings change, more than a swap can,
// where such a reading comes within searchedDoubtMargin.
void addSearchedDoubts(const std::string& text, const CipherLayout& layout, const Key& reading,
                       const std::array<int, model::alphabetSize>& pinned, bool undivided,
                       const std::vector<Reading>& alternatives,
                       std::vector<DoubtfulLetter>& doubts) {
    const LanguageModel& model = LanguageModel::get();
    const int base = readingCost(model, layout, reading, undivided);
    for (const Reading& alternative : alternatives) {
        const Key other = fullKey(alternative.key);
        const std::optional<double> margin =
            searchedMargin(model, layout, reading, base, other, undivided);
        if (!margin || *margin >= searchedDoubtMargin) {
            continue;
        }
        for (const std::size_t c : changedLetters(layout, reading, other)) {
            if (pinned[c] == freeLetter) {
                addDoubt(doubts, {static_cast<char>('A' + c), static_cast<char>('a' + reading[c]),
                                  static_cast<char>('a' + other[c]),
                                  wordWith(text, layout, other, c, undivided), *margin});
            }
        }
    }
}

// How often each cipher letter occurs in the text.
std::array<int, model::alphabetSize> letterCounts(const CipherLayout& layout) {
    std::array<int, model::alphabetSize> counts{};
    for (const std::uint8_t letter : layout.letters) {
        ++counts[letter];
    }
    return counts;
}

} // namespace

std::vector<DoubtCandidate> doubtCandidates(const std::string& text,
                                            const std::array<char, model::alphabetSize>& key,
                                            const std::array<char, model::alphabetSize>& fixed,
                                            bool undivided) {
    const CipherLayout layout = layoutCipher(text);
    const LanguageModel& model = LanguageModel::get();
    const Key reading = fullKey(key);
    const std::array<int, model::alphabetSize> pinned = pinnedLetters(layout, fixed);
    const std::array<Nearest, model::alphabetSize> nearest = nearestReadings(
        model, layout, reading, swapsToScore(model, layout, reading, pinned, undivided), undivided);
    const std::array<int, model::alphabetSize> counts = letterCounts(layout);
    std::vector<DoubtCandidate> candidates;
    for (std::size_t c = 0; c < model::alphabetSize; ++c) {
        if (nearest[c].delta == INT_MAX) {
            continue;
        }
        DoubtCandidate candidate;
        candidate.cipher = c;
        candidate.margin = nearest[c].delta / costPerNat;
        candidate.seen = counts[c];
        for (std::size_t other = 0; other < model::alphabetSize; ++other) {
            if (nearest[c].key[other] != reading[other]) {
                candidate.changed += counts[other];
            }
        }
        candidate.key = nearest[c].key;
        candidates.push_back(candidate);
    }
    return candidates;
}

std::optional<double> nearestSearchedMargin(const std::string& text,
                                            const std::array<char, model::alphabetSize>& key,
                                            bool undivided,
                                            const std::vector<Reading>& alternatives) {
    const LanguageModel& model = LanguageModel::get();
    const CipherLayout layout = layoutCipher(text);
    const Key reading = fullKey(key);
    const int base = readingCost(model, layout, reading, undivided);
    std::optional<double> nearest;
    for (const Reading& alternative : alternatives) {
        const std::optional<double> margin =
            searchedMargin(model, layout, reading, base, fullKey(alternative.key), undivided);
        if (margin && (!nearest || *margin < *nearest)) {
            nearest = margin;
        }
    }
    return nearest;
}

bool isDoubtful(const DoubtCandidate& candidate, bool undivided) {
    return candidate.margin < (undivided ? undividedDoubtMargin : dividedDoubtMargin);
}

std::vector<DoubtfulLetter> doubtfulLetters(const std::string& text,
                                            const std::array<char, model::alphabetSize>& key,
                                            const std::array<char, model::alphabetSize>& fixed,
                                            bool undivided,
                                            const std::vector<Reading>& alternatives) {
    const Key reading = fullKey(key);
    const CipherLayout layout = layoutCipher(text);
    std::vector<DoubtfulLetter> doubts;
    for (const DoubtCandidate& candidate : doubtCandidates(text, key, fixed, undivided)) {
        if (isDoubtful(candidate, undivided)) {
            const std::size_t c = candidate.cipher;
            addDoubt(doubts,
                     {static_cast<char>('A' + c), static_cast<char>('a' + reading[c]),
                      static_cast<char>('a' + candidate.key[c]),
                      wordWith(text, layout, candidate.key, c, undivided), candidate.margin});
        }
    }
    addSearchedDoubts(text, layout, reading, pinnedLetters(layout, fixed), undivided, alternatives,
                      doubts);
    std::stable_sort(
        doubts.begin(), doubts.end(),
        [](const DoubtfulLetter& a, const DoubtfulLetter& b) { return a.margin < b.margin; });
    if (doubts.size() > mostDoubts) {
        doubts.resize(mostDoubts);
    }
    return doubts;
}

std::string doubtsText(const std::vector<DoubtfulLetter>& doubts) {
    std::string text;
    for (const DoubtfulLetter& doubt : doubts) {
        if (!text.empty()) {
            text += "; ";
        }
        text += std::string(1, doubt.cipher) + "=" + doubt.given + " (or " + doubt.alternative +
                ": " + doubt.word + ")";
    }
    return text;
}

} // namespace solver
