#include "solver/word_beam.h"

#include "solver/fill_key.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace solver {

namespace {

// A word's letter pattern: for each letter, the order in which its letter first appears in
// the word ("seen" and "feet" are both "abbc").
template <typename Letters> std::string patternOf(const Letters& letters, std::size_t length) {
    std::array<char, model::alphabetSize> first{};
    char next = 'a';
    std::string pattern(length, ' ');
    for (std::size_t i = 0; i < length; ++i) {
        char& mark = first[static_cast<std::size_t>(letters[i])];
        if (mark == 0) {
            mark = next++;
        }
        pattern[i] = mark;
    }
    return pattern;
}

// The listed words of one letter pattern, cheapest first, with their costs and their
// letters (word after word, so that a scan reads memory in order); and for each place of
// the word their positions ordered by the letter at that place (cheapest first within a
// letter), so that the words with a given letter at a given place are found at once.
struct PatternGroup {
    std::size_t length = 0;
    std::vector<int> words;
    std::vector<int> costs;
    std::vector<std::uint8_t> letters;
    std::vector<std::uint32_t> byPlace; // length runs of words.size() positions

    const std::uint8_t* spelling(std::uint32_t position) const {
        return letters.data() + position * length;
    }
};

class PatternIndex {
  public:
    static const PatternIndex& get(const LanguageModel& model) {
        static const PatternIndex index(model);
        return index;
    }

    // The group of the pattern, or nullptr when no listed word has it.
    const PatternGroup* find(const std::string& pattern) const {
        const auto found = groupOf_.find(pattern);
        return found == groupOf_.end() ? nullptr : &groups_[found->second];
    }

  private:
    explicit PatternIndex(const LanguageModel& model) {
        for (int index = 0; index < model.listSize(); ++index) {
            const char* word = model.listWord(index);
            const std::size_t length = std::strlen(word);
            std::vector<std::uint8_t> letters(length);
            bool plain = length <= static_cast<std::size_t>(longestKnownWord);
            for (std::size_t i = 0; i < length && plain; ++i) {
                plain = word[i] >= 'a' && word[i] <= 'z';
                letters[i] = static_cast<std::uint8_t>(word[i] - 'a');
            }
            if (!plain) {
                continue;
            }
            const auto [place, added] =
                groupOf_.try_emplace(patternOf(letters, length), static_cast<int>(groups_.size()));
            if (added) {
                groups_.push_back({});
                groups_.back().length = length;
            }
            groups_[static_cast<std::size_t>(place->second)].words.push_back(index);
        }
        for (PatternGroup& group : groups_) {
            order(model, group);
        }
    }

    static void order(const LanguageModel& model, PatternGroup& group) {
        std::stable_sort(group.words.begin(), group.words.end(),
                         [&model](int a, int b) { return model.listCost(a) < model.listCost(b); });
        for (const int word : group.words) {
            group.costs.push_back(model.listCost(word));
            const char* spelled = model.listWord(word);
            for (std::size_t i = 0; i < group.length; ++i) {
                group.letters.push_back(static_cast<std::uint8_t>(spelled[i] - 'a'));
            }
        }
        const std::uint32_t count = static_cast<std::uint32_t>(group.words.size());
        for (std::size_t place = 0; place < group.length; ++place) {
            const std::size_t from = group.byPlace.size();
            for (std::uint32_t position = 0; position < count; ++position) {
                group.byPlace.push_back(position);
            }
            std::stable_sort(group.byPlace.begin() + static_cast<std::ptrdiff_t>(from),
                             group.byPlace.end(),
                             [&group, place](std::uint32_t a, std::uint32_t b) {
                                 return group.spelling(a)[place] < group.spelling(b)[place];
                             });
        }
    }

    std::unordered_map<std::string, int> groupOf_;
    std::vector<PatternGroup> groups_;
};

constexpr std::int8_t openLetter = -1;

// A reading of the text's first letters: the key its words made, the plain letters that key
// holds, its cost and its last word (notAWord after a letter passed over).
struct Partial {
    std::array<std::int8_t, model::alphabetSize> plainOf{};
    std::uint32_t used = 0;
    int cost = 0;
    int last = notAWord;
    int ahead = 0; // what the key makes of the letters not read yet: see lookAhead
    int rank() const { return cost + ahead; }
};

std::uint64_t keyHash(const Partial& partial) {
    std::uint64_t hash = 1469598103934665603ull;
    for (const std::int8_t plain : partial.plainOf) {
        hash = (hash ^ static_cast<std::uint8_t>(plain)) * 1099511628211ull;
    }
    return hash;
}

// Keeps the best ranked of partials that made different keys, at most `width` of them,
// best first.
void prune(std::vector<Partial>& partials, std::size_t width) {
    std::stable_sort(partials.begin(), partials.end(),
                     [](const Partial& a, const Partial& b) { return a.rank() < b.rank(); });
    std::unordered_set<std::uint64_t> seen;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < partials.size() && kept < width; ++i) {
        if (seen.insert(keyHash(partials[i])).second) {
            partials[kept++] = partials[i];
        }
    }
    partials.resize(kept);
}

constexpr std::size_t longestBeamWord = static_cast<std::size_t>(longestKnownWord);

// For each start and length of a run of the text's letters, the group of listed words of
// its letter pattern, or nullptr: the places where a word may stand.
using PlaceGroups = std::vector<const PatternGroup*>;
PlaceGroups placeGroups(const LanguageModel& model, const std::vector<std::uint8_t>& letters) {
    const std::size_t count = letters.size();
    PlaceGroups groups(count * (longestBeamWord + 1), nullptr);
    for (std::size_t start = 0; start < count; ++start) {
        for (std::size_t length = 1; length <= longestBeamWord && start + length <= count;
             ++length) {
            groups[start * (longestBeamWord + 1) + length] =
                PatternIndex::get(model).find(patternOf(letters.data() + start, length));
        }
    }
    return groups;
}

// The partial readings that have reached each place of the text, pruned as they grow: from
// the text's start on, or from its end back (where a word is added before the words read,
// and its pair is with the word after it).
class Beam {
  public:
    Beam(const LanguageModel& model, const CipherLayout& layout, const PlaceGroups& groups,
         bool backward)
        : model_(model), letters_(layout.letters), backward_(backward), groups_(groups),
          reached_(letters_.size() + 1), bound_(letters_.size() + 1, INT_MAX) {}

    std::vector<Partial> run(const Partial& start, const std::function<bool()>& stop) {
        const std::size_t count = letters_.size();
        reached_[backward_ ? count : 0].push_back(start);
        for (std::size_t step = 0; step < count && !stop(); ++step) {
            const std::size_t place = backward_ ? count - step : step;
            std::vector<Partial> here = std::move(reached_[place]);
            prune(here, beamWidth);
            for (const Partial& partial : here) {
                grow(partial, place);
            }
        }
        std::vector<Partial> done = std::move(reached_[backward_ ? 0 : count]);
        prune(done, beamKeys);
        return done;
    }

  private:
    static constexpr std::size_t pruneAt = 4 * beamWidth;

    void grow(const Partial& partial, std::size_t place) {
        Partial skipped = partial;
        skipped.cost += beamSkippedLetterCost;
        skipped.last = notAWord;
        const std::size_t next = backward_ ? place - 1 : place + 1;
        skipped.ahead = lookAhead(skipped, next);
        add(next, skipped);
        const std::size_t room = backward_ ? place : letters_.size() - place;
        for (std::size_t length = 1; length <= longestBeamWord && length <= room; ++length) {
            const std::size_t start = backward_ ? place - length : place;
            const PatternGroup* group = groups_[start * (longestBeamWord + 1) + length];
            if (group != nullptr) {
                growByWords(partial, start, *group);
            }
        }
    }

    // Adds up to beamWordsPerLength readings of the partial with one word of the group more.
    void growByWords(const Partial& partial, std::size_t place, const PatternGroup& group) {
        const std::uint32_t count = static_cast<std::uint32_t>(group.words.size());
        const std::uint32_t* first = nullptr;
        const std::uint32_t* last = nullptr;
        for (std::size_t i = 0; i < group.length; ++i) {
            const std::int8_t plain = partial.plainOf[letters_[place + i]];
            if (plain == openLetter) {
                continue;
            }
            const std::uint32_t* run = group.byPlace.data() + i * count;
            const auto [from, to] = std::equal_range(
                run, run + count, static_cast<std::uint8_t>(plain), LetterAt{group, i});
            if (first == nullptr || to - from < last - first) {
                first = from;
                last = to;
            }
        }
        if (first == nullptr) {
            scanWords(partial, place, group, WordsInOrder{0}, WordsInOrder{count});
        } else {
            scanWords(partial, place, group, first, last);
        }
    }

    // The positions 0, 1, 2... of a group's words, for scanning them all in cost order.
    struct WordsInOrder {
        std::uint32_t position;
        std::uint32_t operator*() const { return position; }
        WordsInOrder& operator++() {
            ++position;
            return *this;
        }
        bool operator!=(const WordsInOrder& other) const { return position != other.position; }
    };

    template <typename Positions>
    void scanWords(const Partial& partial, std::size_t place, const PatternGroup& group,
                   Positions first, Positions last) {
        const std::size_t end = backward_ ? place : place + group.length;
        std::size_t taken = 0;
        for (Positions at = first; at != last && taken < beamWordsPerLength; ++at) {
            const std::uint32_t position = *at;
            // The words come cheapest first: none after this one can be kept either.
            if (partial.cost + group.costs[position] -
                    (backward_ ? model_.bestPairBonusBefore(partial.last)
                               : model_.bestPairBonus(partial.last)) >=
                bound_[end]) {
                return;
            }
            const std::uint8_t* spelled = group.spelling(position);
            if (!fits(partial, place, spelled, group.length)) {
                continue;
            }
            const int word = group.words[position];
            const int cost = partial.cost + group.costs[position] -
                             (backward_ ? model_.pairBonus(word, partial.last)
                                        : model_.pairBonus(partial.last, word));
            if (cost >= bound_[end]) {
                continue;
            }
            Partial longer = partial;
            for (std::size_t i = 0; i < group.length; ++i) {
                longer.plainOf[letters_[place + i]] = static_cast<std::int8_t>(spelled[i]);
                longer.used |= 1u << spelled[i];
            }
            longer.cost = cost;
            longer.last = word;
            longer.ahead = lookAhead(longer, end);
            add(end, longer);
            ++taken;
        }
    }

    struct LetterAt {
        const PatternGroup& group;
        std::size_t place;
        bool operator()(std::uint32_t position, std::uint8_t letter) const {
            return group.spelling(position)[place] < letter;
        }
        bool operator()(std::uint8_t letter, std::uint32_t position) const {
            return letter < group.spelling(position)[place];
        }
    };

    // Whether the word can stand at the place: each of its letters the key's plain letter
    // of the cipher letter there, or a plain letter the key does not hold yet.
    bool fits(const Partial& partial, std::size_t place, const std::uint8_t* spelled,
              std::size_t length) const {
        for (std::size_t i = 0; i < length; ++i) {
            const std::int8_t held = partial.plainOf[letters_[place + i]];
            if (held == openLetter ? (partial.used >> spelled[i] & 1u) != 0
                                   : held != static_cast<std::int8_t>(spelled[i])) {
                return false;
            }
        }
        return true;
    }

    void add(std::size_t end, const Partial& partial) {
        std::vector<Partial>& there = reached_[end];
        if (partial.rank() >= bound_[end]) {
            return;
        }
        there.push_back(partial);
        // Pruned, the place keeps readings cheaper than the dearest it kept, even where
        // fewer than beamWidth different keys were left: many readings that made one key
        // mean the cheap keys there are few.
        if (there.size() >= pruneAt) {
            prune(there, beamWidth);
            bound_[end] = there.back().rank();
        }
    }

    // What the key makes of the letters not read yet: each run of four letters there whose
    // plain letters the key already gives costs this much more than common running text
    // would, so a key that makes them unlike English is ranked down before the words reach
    // them.
    int lookAhead(const Partial& partial, std::size_t end) const {
        const std::size_t count = letters_.size();
        const std::size_t from = backward_ ? 0 : (end >= 3 ? end - 3 : 0);
        const std::size_t to = backward_ ? std::min(count, end + 3) : count;
        int total = 0;
        int known = 0; // how many letters in a row up to here the key gives
        for (std::size_t i = from; i < to; ++i) {
            const std::int8_t plain = partial.plainOf[letters_[i]];
            known = plain == openLetter ? 0 : known + 1;
            if (known >= 4) {
                const int cost = model_.runningCost(partial.plainOf[letters_[i - 3]],
                                                    partial.plainOf[letters_[i - 2]],
                                                    partial.plainOf[letters_[i - 1]], plain);
                total += std::max(0, cost - beamCommonLetterCost);
            }
        }
        return total * beamLookAheadWeight / 10;
    }

    const LanguageModel& model_;
    const std::vector<std::uint8_t>& letters_;
    const bool backward_; // the readings grow from the text's end to its start
    const PlaceGroups& groups_;
    std::vector<std::vector<Partial>> reached_; // the partial readings that reached each place
    std::vector<int> bound_; // a reading reaching there must cost less to be kept
};

} // namespace

std::vector<Key> wordBeamKeys(const LanguageModel& model, const CipherLayout& layout,
                              const std::array<int, model::alphabetSize>& fixed,
                              const std::function<bool()>& stop) {
    Partial start;
    start.plainOf.fill(openLetter);
    for (std::size_t c = 0; c < model::alphabetSize; ++c) {
        if (fixed[c] != freeLetter) {
            start.plainOf[c] = static_cast<std::int8_t>(fixed[c]);
            start.used |= 1u << fixed[c];
        }
    }
    const PlaceGroups groups = placeGroups(model, layout.letters);
    std::vector<Partial> readings = Beam(model, layout, groups, false).run(start, stop);
    const std::vector<Partial> backward = Beam(model, layout, groups, true).run(start, stop);
    readings.insert(readings.end(), backward.begin(), backward.end());
    const std::vector<int> cipherOrder = lettersByCount(layout);
    const std::vector<int> plainOrder = lettersCommonestFirst();
    std::vector<Key> keys;
    for (const Partial& reading : readings) {
        std::array<int, model::alphabetSize> wished;
        for (std::size_t c = 0; c < model::alphabetSize; ++c) {
            wished[c] = reading.plainOf[c];
        }
        const Key key = fillKey(fixed, wished, cipherOrder, plainOrder);
        if (std::none_of(keys.begin(), keys.end(),
                         [&](const Key& known) { return sameReading(layout, known, key); })) {
            keys.push_back(key);
        }
    }
    return keys;
}

} // namespace solver
