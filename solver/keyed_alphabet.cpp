#include "solver/keyed_alphabet.h"

#include "solver/keyword_words.h"
#include "solver/letters.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <unordered_map>

namespace solver {

namespace {

constexpr int alphabetLength = model::alphabetSize;
constexpr int openLetter = -1;
// A keyword part this short is no keyword: the alphabet is (nearly) straight.
constexpr int shortestKeywordPart = 2;
// Two short keywords change the alphabets so little that K4 fits nearly straight keys:
// K4 is claimed only with keyword parts of this many letters or more on both sides.
constexpr std::size_t shortestK4Part = 4;
// How far the search for K3 alphabets may go, in placements tried per shift.
constexpr int mostK3Placements = 20000;
constexpr std::size_t mostK3Alphabets = 8;
constexpr int extraK3TailLetters = 4;
constexpr int longestUnnamedK3Part = 10;
constexpr int fewestK3SearchPairs = 12;

// An alphabet being worked out: the letter (0-25) at each place, or openLetter.
using Places = std::array<int, alphabetLength>;

int wrap(int place) {
    return ((place % alphabetLength) + alphabetLength) % alphabetLength;
}

// The keyed alphabet of keyword, in upper case, without allocating.
std::array<char, alphabetLength> keyedLetters(std::string_view keyword) {
    std::array<char, alphabetLength> alphabet{};
    std::size_t length = 0;
    std::array<bool, alphabetLength> used{};
    auto add = [&](int letter) {
        if (letter >= 0 && !used[static_cast<std::size_t>(letter)]) {
            used[static_cast<std::size_t>(letter)] = true;
            alphabet[length++] = static_cast<char>('A' + letter);
        }
    };
    for (const char c : keyword) {
        add(letterIndex(c));
    }
    for (int letter = 0; letter < alphabetLength; ++letter) {
        add(letter);
    }
    return alphabet;
}

// The length of the alphabet's keyword part: the shortest beginning after which the rest
// is in order.
std::size_t keywordPartLength(std::string_view alphabet) {
    std::size_t part = alphabet.size();
    while (part > 0 && (part == alphabet.size() || alphabet[part - 1] < alphabet[part])) {
        --part;
    }
    return part;
}

// wrap for a place less than one turn off the alphabet (-26 < place < 52), without division.
int wrapOnce(int place) {
    if (place < 0) {
        return place + alphabetLength;
    }
    return place >= alphabetLength ? place - alphabetLength : place;
}

struct Shape {
    int part = 0;      // letters in the keyword part
    int tailKnown = 0; // letters known after it
};

// The letters that no place holds, counted below each letter: free[l] = how many of 0..l-1.
std::array<int, alphabetLength + 1> freeBelow(const Places& places) {
    std::array<bool, alphabetLength> held{};
    for (const int letter : places) {
        if (letter != openLetter) {
            held[static_cast<std::size_t>(letter)] = true;
        }
    }
    std::array<int, alphabetLength + 1> below{};
    for (int l = 0; l < alphabetLength; ++l) {
        below[static_cast<std::size_t>(l + 1)] =
            below[static_cast<std::size_t>(l)] + (held[static_cast<std::size_t>(l)] ? 0 : 1);
    }
    return below;
}

// How many free letters lie strictly between letters low and high (low may be -1, high 26).
int freeBetween(const std::array<int, alphabetLength + 1>& below, int low, int high) {
    return below[static_cast<std::size_t>(high)] - below[static_cast<std::size_t>(low + 1)];
}

// Whether the places can be a keyed alphabet whose keyword part has part letters: after it
// the known letters rise, and each run of open places between two of them can take free
// letters lying between them. Sets tailKnown to the known letters after the part.
bool fitsPart(const Places& places, const std::array<int, alphabetLength + 1>& below, int part,
              int& tailKnown) {
    int previous = -1;
    int open = 0;
    tailKnown = 0;
    for (int i = part; i < alphabetLength; ++i) {
        const int letter = places[static_cast<std::size_t>(i)];
        if (letter == openLetter) {
            ++open;
            continue;
        }
        if (letter <= previous || freeBetween(below, previous, letter) < open) {
            return false;
        }
        previous = letter;
        open = 0;
        ++tailKnown;
    }
    return freeBetween(below, previous, alphabetLength) >= open;
}

// Whether the known letters rise from place `from` on, as they must after a keyword part.
bool risesFrom(const Places& places, int from) {
    for (int j = from, previous = -1; j < alphabetLength; ++j) {
        const int letter = places[static_cast<std::size_t>(j)];
        if (letter != openLetter) {
            if (letter <= previous) {
                return false;
            }
            previous = letter;
        }
    }
    return true;
}

// The shortest keyword part the places allow, none when it would pass longestKeywordPart.
std::optional<Shape> shortestShape(const Places& places) {
    if (!risesFrom(places, longestKeywordPart)) {
        return std::nullopt; // no part short enough leaves a rising rest
    }
    const auto below = freeBelow(places);
    Shape shape;
    for (shape.part = 0; shape.part <= longestKeywordPart; ++shape.part) {
        if (fitsPart(places, below, shape.part, shape.tailKnown)) {
            return shape;
        }
    }
    return std::nullopt;
}

// Whether the places agree with the straight alphabet turned by some places (a Caesar
// shift, which has no keyword).
bool straightTurned(const Places& places) {
    int turn = -1;
    for (int i = 0; i < alphabetLength; ++i) {
        const int letter = places[static_cast<std::size_t>(i)];
        if (letter == openLetter) {
            continue;
        }
        if (turn < 0) {
            turn = wrap(letter - i);
        } else if (letter != wrap(i + turn)) {
            return false;
        }
    }
    return true;
}

// Enough of the key stands in order after a real keyword part to tell it from chance.
bool claimable(const Places& places, const Shape& shape) {
    return shape.part >= shortestKeywordPart && shape.tailKnown >= fewestTailLetters &&
           !straightTurned(places);
}

// Fills in the open places that the shape leaves only one way: a run of open places
// between two known letters with exactly as many free letters between them, and the last
// open place of the keyword part when one free letter is left for it.
void completeShape(Places& places, int part) {
    const auto below = freeBelow(places);
    std::array<bool, alphabetLength> used{};
    for (const int letter : places) {
        if (letter != openLetter) {
            used[static_cast<std::size_t>(letter)] = true;
        }
    }
    int previous = -1;
    int runStart = part;
    for (int i = part; i <= alphabetLength; ++i) {
        const int letter =
            i < alphabetLength ? places[static_cast<std::size_t>(i)] : alphabetLength;
        if (letter == openLetter) {
            continue;
        }
        const int open = i - runStart;
        if (open > 0 && freeBetween(below, previous, letter) == open) {
            int place = runStart;
            for (int l = previous + 1; l < letter; ++l) {
                if (!used[static_cast<std::size_t>(l)]) {
                    places[static_cast<std::size_t>(place++)] = l;
                    used[static_cast<std::size_t>(l)] = true;
                }
            }
        }
        previous = letter;
        runStart = i + 1;
    }
    std::vector<int> openHead;
    for (int i = 0; i < part; ++i) {
        if (places[static_cast<std::size_t>(i)] == openLetter) {
            openHead.push_back(i);
        }
    }
    std::vector<int> left;
    for (int l = 0; l < alphabetLength; ++l) {
        if (!used[static_cast<std::size_t>(l)]) {
            left.push_back(l);
        }
    }
    if (openHead.size() == 1 && left.size() == 1) {
        places[static_cast<std::size_t>(openHead.front())] = left.front();
    }
}

std::string spelled(const Places& places) {
    std::string text;
    for (const int letter : places) {
        text += letter == openLetter ? openPlace : static_cast<char>('A' + letter);
    }
    return text;
}

// The key as letters: plain[c] is cipher letter c's plain letter, cipherOf[p] the cipher
// letter of plain letter p, openLetter where open.
struct KeyLetters {
    Places plain;
    Places cipherOf;
};

KeyLetters keyLetters(const PlainKey& key) {
    KeyLetters letters;
    letters.plain.fill(openLetter);
    letters.cipherOf.fill(openLetter);
    for (int c = 0; c < alphabetLength; ++c) {
        const int p = letterIndex(key[static_cast<std::size_t>(c)]);
        if (p >= 0) {
            letters.plain[static_cast<std::size_t>(c)] = p;
            letters.cipherOf[static_cast<std::size_t>(p)] = c;
        }
    }
    return letters;
}

// The key filled in from a plain and a cipher alphabet (either may hold open places).
PlainKey filledKey(PlainKey key, std::string_view plainAlphabet, std::string_view cipherAlphabet,
                   int shift) {
    for (int i = 0; i < alphabetLength; ++i) {
        const char plain = plainAlphabet[static_cast<std::size_t>(i)];
        const char cipher = cipherAlphabet[static_cast<std::size_t>(wrap(i + shift))];
        if (plain != openPlace && cipher != openPlace) {
            char& entry = key[static_cast<std::size_t>(letterIndex(cipher))];
            if (entry == 0) {
                entry = static_cast<char>('a' + letterIndex(plain));
            }
        }
    }
    return key;
}

const std::string straight = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Gives the fit its alphabet, keyword and names from the places found for it.
KeyedFit fitOf(KeyedKind kind, int shift, Places places, const Shape& shape,
               const KeywordList& list, const PlainKey& key) {
    KeyedFit fit;
    fit.kind = kind;
    fit.shift = shift;
    const std::vector<const KeywordList::Entry*> named = list.agreeing(spelled(places));
    completeShape(places, shape.part);
    fit.alphabet = spelled(places);
    fit.keyword = fit.alphabet.substr(0, static_cast<std::size_t>(shape.part));
    if (named.size() == 1) {
        fit.alphabet = named.front()->alphabet;
        fit.keyword = keywordPart(fit.alphabet);
    }
    for (const KeywordList::Entry* entry : named) {
        for (const std::string& word : entry->words) {
            if (fit.words.size() < mostNamedWords) {
                fit.words.push_back(word);
            }
        }
    }
    switch (kind) {
    case KeyedKind::K1:
        fit.key = filledKey(key, fit.alphabet, straight, shift);
        break;
    case KeyedKind::K2:
        fit.key = filledKey(key, straight, fit.alphabet, shift);
        break;
    case KeyedKind::K3:
    case KeyedKind::K4:
        fit.key = filledKey(key, fit.alphabet, fit.alphabet, shift);
        break;
    }
    return fit;
}

// K1: the plain alphabet at place i is the plain letter of cipher letter i + shift.
// K2: the cipher alphabet at place j is the cipher letter of plain letter j - shift.
void straightSideFits(KeyedKind kind, const KeyLetters& letters, const KeywordList& list,
                      const PlainKey& key, std::vector<KeyedFit>& fits) {
    for (int shift = 0; shift < alphabetLength; ++shift) {
        Places places;
        for (int i = 0; i < alphabetLength; ++i) {
            places[static_cast<std::size_t>(i)] =
                kind == KeyedKind::K1 ? letters.plain[static_cast<std::size_t>(wrap(i + shift))]
                                      : letters.cipherOf[static_cast<std::size_t>(wrap(i - shift))];
        }
        const std::optional<Shape> shape = shortestShape(places);
        if (shape && claimable(places, *shape)) {
            fits.push_back(fitOf(kind, shift, places, *shape, list, key));
        }
    }
}

// K3: cipher letter c at place j has the plain letter at place j - shift, so each run of
// the key (c, its plain letter, that letter's plain letter as a cipher letter, ...) lies
// on the alphabet at steps of -shift. The runs are placed one by one, longest first, and
// every placement is kept only while the alphabet can still be keyed.
class K3Search {
  public:
    K3Search(const KeyLetters& letters, int shift) : shift_(shift) {
        std::array<bool, alphabetLength> hasSource{};
        for (const int p : letters.plain) {
            if (p != openLetter) {
                hasSource[static_cast<std::size_t>(p)] = true;
            }
        }
        std::array<bool, alphabetLength> seen{};
        auto follow = [&](int start) {
            std::vector<int> run;
            for (int x = start; x != openLetter && !seen[static_cast<std::size_t>(x)];
                 x = letters.plain[static_cast<std::size_t>(x)]) {
                seen[static_cast<std::size_t>(x)] = true;
                run.push_back(x);
            }
            return run;
        };
        for (int x = 0; x < alphabetLength; ++x) {
            if (!hasSource[static_cast<std::size_t>(x)]) {
                std::vector<int> run = follow(x);
                if (run.size() > 1) {
                    runs_.push_back(std::move(run));
                }
            }
        }
        const int orbit = alphabetLength / std::gcd(shift, alphabetLength);
        for (int x = 0; x < alphabetLength; ++x) {
            if (!seen[static_cast<std::size_t>(x)]) {
                std::vector<int> cycle = follow(x);
                possible_ = possible_ && static_cast<int>(cycle.size()) == orbit;
                runs_.push_back(std::move(cycle));
            }
        }
        for (const auto& run : runs_) {
            possible_ = possible_ && static_cast<int>(run.size()) <= orbit;
        }
        std::stable_sort(runs_.begin(), runs_.end(),
                         [](const auto& a, const auto& b) { return a.size() > b.size(); });
        places_.fill(openLetter);
    }

    // The alphabets found whose keyword part is shortest, with its shape.
    std::vector<std::pair<Places, Shape>> alphabets() {
        if (possible_) {
            place(0);
        }
        return found_;
    }

  private:
    void place(std::size_t run) {
        if (++tried_ > mostK3Placements) {
            return;
        }
        if (run == runs_.size()) {
            keep();
            return;
        }
        const std::vector<int>& letters = runs_[run];
        for (int start = 0; start < alphabetLength; ++start) {
            if (!free(start, letters.size())) {
                continue;
            }
            set(start, letters, true);
            if (shortestShape(places_)) {
                place(run + 1);
            }
            set(start, letters, false);
        }
    }

    bool free(int start, std::size_t length) const {
        for (std::size_t t = 0; t < length; ++t) {
            if (places_[static_cast<std::size_t>(at(start, t))] != openLetter) {
                return false;
            }
        }
        return true;
    }
    int at(int start, std::size_t step) const {
        return wrap(start - static_cast<int>(step) * shift_);
    }
    void set(int start, const std::vector<int>& letters, bool on) {
        for (std::size_t t = 0; t < letters.size(); ++t) {
            places_[static_cast<std::size_t>(at(start, t))] = on ? letters[t] : openLetter;
        }
    }
    void keep() {
        const std::optional<Shape> shape = shortestShape(places_);
        if (!shape || !claimable(places_, *shape)) {
            return;
        }
        if (!found_.empty() && shape->part > found_.front().second.part) {
            return;
        }
        if (!found_.empty() && shape->part < found_.front().second.part) {
            found_.clear();
        }
        if (found_.size() < mostK3Alphabets) {
            found_.push_back({places_, *shape});
        }
    }

    int shift_;
    bool possible_ = true;
    std::vector<std::vector<int>> runs_;
    Places places_{};
    int tried_ = 0;
    std::vector<std::pair<Places, Shape>> found_;
};

// The key's pairs, cipher letter and its plain letter, in cipher-letter order.
std::vector<std::pair<int, int>> keyPairs(const KeyLetters& letters) {
    std::vector<std::pair<int, int>> pairs;
    for (int c = 0; c < alphabetLength; ++c) {
        if (letters.plain[static_cast<std::size_t>(c)] != openLetter) {
            pairs.emplace_back(c, letters.plain[static_cast<std::size_t>(c)]);
        }
    }
    return pairs;
}

int placeIn(const KeywordList::Entry& entry, int letter) {
    return entry.placeOf[static_cast<std::size_t>(letter)];
}

// K3 alphabets of the list: every word at every shift that agrees with every pair of the
// key (cipher letter c at place j with its plain letter at place j - shift). The first
// pair settles the only shift a word can have.
void k3ListFits(const KeyLetters& letters, const KeywordList& list, const PlainKey& key,
                std::vector<KeyedFit>& fits) {
    const std::vector<std::pair<int, int>> pairs = keyPairs(letters);
    if (pairs.empty()) {
        return;
    }
    for (const KeywordList::Entry& entry : list.entries()) {
        const int shift =
            wrapOnce(placeIn(entry, pairs.front().first) - placeIn(entry, pairs.front().second));
        if (shift == 0) {
            continue;
        }
        const bool agrees = std::all_of(pairs.begin() + 1, pairs.end(), [&](const auto& pair) {
            return placeIn(entry, pair.first) == wrapOnce(placeIn(entry, pair.second) + shift);
        });
        if (agrees) {
            KeyedFit fit;
            fit.kind = KeyedKind::K3;
            fit.shift = shift;
            fit.alphabet = entry.alphabet;
            fit.keyword = keywordPart(entry.alphabet);
            for (std::size_t w = 0; w < entry.words.size() && w < mostNamedWords; ++w) {
                fit.words.push_back(entry.words[w]);
            }
            fit.key = filledKey(key, fit.alphabet, fit.alphabet, shift);
            fits.push_back(std::move(fit));
        }
    }
}

// K3 alphabets of no listed word, laid out from the key's runs. The runs of a K3 key can
// be laid on the alphabet in many ways, so that more keys look keyed by chance: such an
// alphabet needs more letters in order and a shorter keyword part, and is looked for only
// in keys with many letters.
void k3UnnamedFits(const KeyLetters& letters, int pairs, const KeywordList& list,
                   const PlainKey& key, std::vector<KeyedFit>& fits) {
    if (pairs < fewestK3SearchPairs) {
        return;
    }
    for (int shift = 1; shift < alphabetLength; ++shift) {
        K3Search search(letters, shift);
        for (const auto& [places, shape] : search.alphabets()) {
            KeyedFit fit = fitOf(KeyedKind::K3, shift, places, shape, list, key);
            if (fit.words.empty() && shape.tailKnown >= fewestTailLetters + extraK3TailLetters &&
                shape.part <= longestUnnamedK3Part) {
                fits.push_back(std::move(fit));
            }
        }
    }
}

// K4 pairs two keyed alphabets of the list, P on the plain side and C on the cipher side:
// for every pair of the key (cipher letter c, plain letter p), C's place of c is P's place
// of p plus the shift. So the places of the key's plain letters in P, each less the
// first's, are the places of its cipher letters in C, each less the first's: a word's
// differences on one side meet the other side's words only where they are the same. The
// differences of the first pairs, packed, are the index that meets them.
constexpr std::size_t k4IndexPairs = 8;
constexpr int bitsPerPlace = 5;

using Differences = std::uint64_t;

template <typename LetterOf>
Differences differences(const KeywordList::Entry& entry, std::size_t pairs, LetterOf letterOf) {
    Differences packed = 0;
    const int first = placeIn(entry, letterOf(0));
    for (std::size_t i = 1; i < pairs; ++i) {
        packed = (packed << bitsPerPlace) |
                 static_cast<Differences>(wrapOnce(placeIn(entry, letterOf(i)) - first));
    }
    return packed;
}

// The entries of the list (of a keyword part long enough for K4) by their differences on
// one side: for each differences, the places of the first pair's letter in those entries,
// as bits. Open addressing, with room for every entry twice over.
class DifferenceIndex {
  public:
    explicit DifferenceIndex(std::size_t entries) {
        while (std::size_t{1} << bits_ < 2 * entries) {
            ++bits_;
        }
        slots_.resize(std::size_t{1} << bits_);
    }
    void add(Differences packed, int place) {
        Slot& slot = find(packed);
        slot.packed = packed;
        slot.places |= std::uint32_t{1} << place;
    }
    // The places of the entries with these differences, as bits; 0 for none.
    std::uint32_t places(Differences packed) { return find(packed).places; }

  private:
    struct Slot {
        Differences packed = 0;
        std::uint32_t places = 0; // 0: an empty slot
    };
    Slot& find(Differences packed) {
        constexpr Differences spread = 0x9E3779B97F4A7C15ULL;
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = static_cast<std::size_t>((packed * spread) >> (64 - bits_));
        while (slots_[at].places != 0 && slots_[at].packed != packed) {
            at = (at + 1) & mask;
        }
        return slots_[at];
    }
    int bits_ = 1;
    std::vector<Slot> slots_;
};

// The shifts at which each entry, on either side, may meet an entry of the other side:
// bit s of shifts[2 * e + (plain side ? 0 : 1)]. Within one differences the shift is the
// other side's place of the first pair's letter less this side's place of its own.
std::vector<std::uint32_t> k4Shifts(const std::vector<std::pair<int, int>>& pairs,
                                    const KeywordList& list) {
    const std::vector<KeywordList::Entry>& entries = list.entries();
    const std::size_t used = std::min(pairs.size(), k4IndexPairs);
    auto cipherLetter = [&](std::size_t i) { return pairs[i].first; };
    auto plainLetter = [&](std::size_t i) { return pairs[i].second; };
    DifferenceIndex asCipher(entries.size()); // the entries as cipher alphabets
    DifferenceIndex asPlain(entries.size());  // the entries as plain alphabets
    for (const KeywordList::Entry& entry : entries) {
        if (entry.partLength >= shortestK4Part) {
            asCipher.add(differences(entry, used, cipherLetter), placeIn(entry, cipherLetter(0)));
            asPlain.add(differences(entry, used, plainLetter), placeIn(entry, plainLetter(0)));
        }
    }
    std::vector<std::uint32_t> shifts(2 * entries.size(), 0);
    auto meet = [](std::uint32_t places, int own, bool plainSide) {
        std::uint32_t bits = 0;
        for (int place = 0; places >> place != 0; ++place) {
            if ((places & (std::uint32_t{1} << place)) != 0) {
                bits |= std::uint32_t{1} << wrapOnce(plainSide ? place - own : own - place);
            }
        }
        return bits;
    };
    for (std::size_t e = 0; e < entries.size(); ++e) {
        const KeywordList::Entry& entry = entries[e];
        if (entry.partLength < shortestK4Part) {
            continue;
        }
        shifts[2 * e] = meet(asCipher.places(differences(entry, used, plainLetter)),
                             placeIn(entry, plainLetter(0)), true);
        shifts[2 * e + 1] = meet(asPlain.places(differences(entry, used, cipherLetter)),
                                 placeIn(entry, cipherLetter(0)), false);
    }
    return shifts;
}

// K4: one side's alphabet is a word of the list; the other side then follows from the key
// and must be the alphabet of another word of the list. Only the shifts at which the other
// side can be a word of the list are tried.
void k4Fits(const KeyLetters& letters, const KeywordList& list, const PlainKey& key,
            std::vector<KeyedFit>& fits) {
    const std::vector<std::pair<int, int>> pairs = keyPairs(letters);
    if (pairs.empty()) {
        return;
    }
    const std::vector<std::uint32_t> meeting = k4Shifts(pairs, list);
    const std::vector<KeywordList::Entry>& entries = list.entries();
    for (std::size_t e = 0; e < entries.size(); ++e) {
        const KeywordList::Entry& entry = entries[e];
        for (const bool plainSide : {true, false}) {
            const std::uint32_t shifts = meeting[2 * e + (plainSide ? 0 : 1)];
            if (shifts == 0) {
                continue;
            }
            // The other side's letter for each place of the entry's alphabet, twice over so
            // that a shift needs no wrapping: the cipher letter of the plain letter there,
            // or the plain letter of the cipher letter there.
            std::array<int, 2 * alphabetLength> source;
            for (int i = 0; i < alphabetLength; ++i) {
                const auto letter = static_cast<std::size_t>(
                    letterIndex(entry.alphabet[static_cast<std::size_t>(i)]));
                const int other = plainSide ? letters.cipherOf[letter] : letters.plain[letter];
                source[static_cast<std::size_t>(i)] = other;
                source[static_cast<std::size_t>(i + alphabetLength)] = other;
            }
            for (int shift = 0; shift < alphabetLength; ++shift) {
                if ((shifts & (std::uint32_t{1} << shift)) == 0) {
                    continue;
                }
                // The other side's alphabet at place j holds source[j - shift] (plain side)
                // or source[j + shift] (cipher side).
                const int offset = plainSide ? alphabetLength - shift : shift;
                auto otherAt = [&](int place) {
                    return source[static_cast<std::size_t>((place + offset) %
                                                           (2 * alphabetLength))];
                };
                Places other;
                for (int j = 0; j < alphabetLength; ++j) {
                    other[static_cast<std::size_t>(j)] = otherAt(j);
                }
                const std::optional<Shape> shape = shortestShape(other);
                if (!shape || !claimable(other, *shape)) {
                    continue;
                }
                completeShape(other, shape->part);
                const KeywordList::Entry* named = list.exactly(spelled(other));
                if (named == nullptr || named == &entry || entry.partLength < shortestK4Part ||
                    named->partLength < shortestK4Part) {
                    continue;
                }
                KeyedFit fit;
                fit.kind = KeyedKind::K4;
                fit.shift = shift;
                fit.alphabet = plainSide ? entry.alphabet : named->alphabet;
                fit.cipherAlphabet = plainSide ? named->alphabet : entry.alphabet;
                fit.keyword = keywordPart(fit.alphabet);
                fit.cipherKeyword = keywordPart(fit.cipherAlphabet);
                const std::string& plainWord =
                    plainSide ? entry.words.front() : named->words.front();
                const std::string& cipherWord =
                    plainSide ? named->words.front() : entry.words.front();
                fit.words.push_back(plainWord + "/" + cipherWord);
                fit.key = filledKey(key, fit.alphabet, fit.cipherAlphabet, shift);
                const bool known = std::any_of(fits.begin(), fits.end(), [&](const KeyedFit& f) {
                    return f.kind == KeyedKind::K4 && f.shift == fit.shift &&
                           f.alphabet == fit.alphabet && f.cipherAlphabet == fit.cipherAlphabet;
                });
                if (!known) {
                    fits.push_back(std::move(fit));
                }
            }
        }
    }
}

} // namespace

const char* keyedKindName(KeyedKind kind) {
    switch (kind) {
    case KeyedKind::K1:
        return "K1";
    case KeyedKind::K2:
        return "K2";
    case KeyedKind::K3:
        return "K3";
    case KeyedKind::K4:
        return "K4";
    }
    return "";
}

std::optional<KeyedKind> keyedKindNamed(std::string_view name) {
    for (const KeyedKind kind : {KeyedKind::K1, KeyedKind::K2, KeyedKind::K3, KeyedKind::K4}) {
        const std::string_view known = keyedKindName(kind);
        if (name.size() == known.size() && (name[0] == 'K' || name[0] == 'k') &&
            name[1] == known[1]) {
            return kind;
        }
    }
    return std::nullopt;
}

std::string keyedAlphabet(std::string_view keyword) {
    const std::array<char, alphabetLength> letters = keyedLetters(keyword);
    return std::string(letters.begin(), letters.end());
}

std::string keywordPart(std::string_view alphabet) {
    return std::string(alphabet.substr(0, keywordPartLength(alphabet)));
}

PlainKey keyOfAlphabets(std::string_view plainAlphabet, std::string_view cipherAlphabet,
                        int shift) {
    return filledKey(PlainKey{}, plainAlphabet, cipherAlphabet, shift);
}

PlainKey keyedKey(KeyedKind kind, std::string_view keyword, int shift,
                  std::string_view secondKeyword) {
    const std::string keyed = keyedAlphabet(keyword);
    switch (kind) {
    case KeyedKind::K1:
        return keyOfAlphabets(keyed, straight, shift);
    case KeyedKind::K2:
        return keyOfAlphabets(straight, keyed, shift);
    case KeyedKind::K3:
        return keyOfAlphabets(keyed, keyed, shift);
    case KeyedKind::K4:
        return keyOfAlphabets(keyed, keyedAlphabet(secondKeyword), shift);
    }
    return PlainKey{};
}

namespace {

std::uint64_t newListSerial() {
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

} // namespace

KeywordList::KeywordList() : serial_(newListSerial()) {}

KeywordList::KeywordList(const std::vector<std::string>& words) : serial_(newListSerial()) {
    entries_.reserve(words.size());
    byAlphabet_.reserve(words.size());
    for (const std::string& word : words) {
        add(word);
    }
}

void KeywordList::add(std::string_view word) {
    const std::array<char, alphabetLength> letters = keyedLetters(word);
    const std::string_view alphabet(letters.data(), letters.size());
    const std::size_t partLength = keywordPartLength(alphabet);
    if (partLength < static_cast<std::size_t>(shortestKeywordPart)) {
        return;
    }
    std::string upper;
    upper.reserve(word.size());
    for (const char c : word) {
        if (letterIndex(c) >= 0) {
            upper.push_back(static_cast<char>('A' + letterIndex(c)));
        }
    }
    // The alphabet of a keyword holds every letter once: no need to check it.
    const auto [at, added] = byAlphabet_.try_emplace(packedLetters(alphabet), entries_.size());
    if (added) {
        Entry entry;
        for (std::size_t i = 0; i < alphabet.size(); ++i) {
            entry.placeOf[static_cast<std::size_t>(letterIndex(alphabet[i]))] =
                static_cast<std::uint8_t>(i);
        }
        entry.partLength = partLength;
        entry.alphabet = alphabet;
        entries_.push_back(std::move(entry));
    }
    std::vector<std::string>& named = entries_[at->second].words;
    if (std::find(named.begin(), named.end(), upper) == named.end()) {
        named.push_back(std::move(upper));
    }
}

std::optional<KeywordList::Packed> KeywordList::packed(std::string_view alphabet) {
    if (alphabet.size() != static_cast<std::size_t>(alphabetLength)) {
        return std::nullopt;
    }
    std::uint32_t seen = 0;
    for (const char c : alphabet) {
        const std::uint32_t bit = c >= 'A' && c <= 'Z' ? std::uint32_t{1} << (c - 'A') : 0;
        if (bit == 0 || (seen & bit) != 0) {
            return std::nullopt;
        }
        seen |= bit;
    }
    return packedLetters(alphabet);
}

KeywordList::Packed KeywordList::packedLetters(std::string_view alphabet) {
    // Every letter once: twelve letters in each half, and the order of the last two,
    // settle the alphabet.
    constexpr int bitsPerLetter = 5;
    constexpr std::size_t lettersPerHalf = 12;
    Packed code;
    for (std::size_t i = 0; i < lettersPerHalf; ++i) {
        code.high = (code.high << bitsPerLetter) | static_cast<std::uint64_t>(alphabet[i] - 'A');
        code.low = (code.low << bitsPerLetter) |
                   static_cast<std::uint64_t>(alphabet[i + lettersPerHalf] - 'A');
    }
    const std::size_t last = alphabet.size() - 1;
    code.low |= static_cast<std::uint64_t>(alphabet[last - 1] < alphabet[last])
                << (bitsPerLetter * lettersPerHalf);
    return code;
}

std::size_t KeywordList::PackedHash::operator()(const Packed& packed) const {
    constexpr std::uint64_t spread = 0x9E3779B97F4A7C15ULL;
    return static_cast<std::size_t>((packed.high * spread) ^ packed.low);
}

const KeywordList& KeywordList::builtIn() {
    // Built once and kept to the end: taking its some 50 000 entries apart at exit would
    // only cost time.
    static const KeywordList& list = *[] {
        auto* built = new KeywordList;
        std::size_t words = 0;
        for (int i = 0; i < keywordPieceCount; ++i) {
            const std::string_view piece = keywordPieces[i];
            words += static_cast<std::size_t>(std::count(piece.begin(), piece.end(), '\n')) + 1;
        }
        built->entries_.reserve(words);
        built->byAlphabet_.reserve(words);
        for (int i = 0; i < keywordPieceCount; ++i) {
            std::string_view piece = keywordPieces[i];
            while (!piece.empty()) {
                const std::size_t end = piece.find('\n');
                built->add(piece.substr(0, end));
                piece.remove_prefix(end == std::string_view::npos ? piece.size() : end + 1);
            }
        }
        return built;
    }();
    return list;
}

std::vector<const KeywordList::Entry*> KeywordList::agreeing(std::string_view alphabet) const {
    std::vector<const Entry*> found;
    for (const Entry& entry : entries_) {
        bool agrees = true;
        for (std::size_t i = 0; i < alphabet.size() && agrees; ++i) {
            agrees = alphabet[i] == openPlace || alphabet[i] == entry.alphabet[i];
        }
        if (agrees) {
            found.push_back(&entry);
        }
    }
    return found;
}

const KeywordList::Entry* KeywordList::exactly(const std::string& alphabet) const {
    const std::optional<Packed> code = packed(alphabet);
    if (!code) {
        return nullptr;
    }
    const auto at = byAlphabet_.find(*code);
    return at == byAlphabet_.end() ? nullptr : &entries_[at->second];
}

namespace {

// The cipher letters whose plain letter the key has.
int knownPairs(const PlainKey& key) {
    return static_cast<int>(
        std::count_if(key.begin(), key.end(), [](char plain) { return letterIndex(plain) >= 0; }));
}

} // namespace

bool mayFitKeyed(const PlainKey& key) {
    return knownPairs(key) >= fewestTailLetters;
}

namespace {

std::vector<KeyedFit> fitsOf(const PlainKey& key, const KeywordList& list,
                             std::optional<KeyedKind> only, bool lookForK4) {
    const KeyLetters letters = keyLetters(key);
    std::vector<KeyedFit> fits;
    if (straightTurned(letters.plain)) {
        return fits; // a Caesar shift (or no letter at all): no keyword
    }
    if (!mayFitKeyed(key)) {
        return fits; // too few pairs to tell a keyed alphabet from chance
    }
    const int pairs = knownPairs(key);
    auto wanted = [&](KeyedKind kind) { return !only || *only == kind; };
    if (wanted(KeyedKind::K1)) {
        straightSideFits(KeyedKind::K1, letters, list, key, fits);
    }
    if (wanted(KeyedKind::K2)) {
        straightSideFits(KeyedKind::K2, letters, list, key, fits);
    }
    if (wanted(KeyedKind::K3)) {
        k3ListFits(letters, list, key, fits);
        if (fits.empty()) {
            k3UnnamedFits(letters, pairs, list, key, fits);
        }
    }
    if (fits.empty() && lookForK4 && wanted(KeyedKind::K4)) {
        k4Fits(letters, list, key, fits);
    }
    std::stable_sort(fits.begin(), fits.end(), [](const KeyedFit& a, const KeyedFit& b) {
        if (a.words.empty() != b.words.empty()) {
            return !a.words.empty();
        }
        return a.keyword.size() < b.keyword.size();
    });
    // The best fits only: the named ones, or else those of the shortest keyword part.
    if (!fits.empty()) {
        const KeyedFit& best = fits.front();
        const auto worse = std::find_if(fits.begin(), fits.end(), [&](const KeyedFit& fit) {
            return fit.words.empty() != best.words.empty() ||
                   (best.words.empty() && fit.keyword.size() > best.keyword.size());
        });
        fits.erase(worse, fits.end());
    }
    return fits;
}

// One question to keyedFits and its answer.
struct AskedFits {
    std::uint64_t list = 0; // the list's serial; 0 before any question
    PlainKey key{};
    std::optional<KeyedKind> only;
    bool lookForK4 = true;
    std::vector<KeyedFit> fits;
};

} // namespace

std::vector<KeyedFit> keyedFits(const PlainKey& key, const KeywordList& list,
                                std::optional<KeyedKind> only, bool lookForK4) {
    thread_local AskedFits last;
    if (last.list != list.serial() || last.key != key || last.only != only ||
        last.lookForK4 != lookForK4) {
        last.fits = fitsOf(key, list, only, lookForK4);
        last.list = list.serial();
        last.key = key;
        last.only = only;
        last.lookForK4 = lookForK4;
    }
    return last.fits;
}

} // namespace solver

namespace solver {

namespace {

constexpr int mostLettersLeftOpen = 2;

// The fits of the key with the given cipher letters left open, their keys refilled from
// the alphabet over those letters too.
void fitsWithOpen(const PlainKey& key, const std::vector<std::size_t>& open,
                  const KeywordList& list, std::vector<KeyedFit>& fits) {
    PlainKey opened = key;
    for (const std::size_t c : open) {
        opened[c] = 0;
    }
    for (const KeyedKind kind : {KeyedKind::K1, KeyedKind::K2}) {
        // Asked apart from keyedFits, so that the fits it remembers (of the whole key) stay.
        for (KeyedFit& fit : fitsOf(opened, list, kind, true)) {
            fits.push_back(std::move(fit));
        }
    }
}

} // namespace

std::vector<KeyedFit> nearKeyedFits(const PlainKey& key, const KeywordList& list) {
    std::vector<std::size_t> known;
    for (std::size_t c = 0; c < key.size(); ++c) {
        if (key[c] != 0) {
            known.push_back(c);
        }
    }
    std::vector<KeyedFit> fits;
    for (std::size_t a = 0; a < known.size(); ++a) {
        fitsWithOpen(key, {known[a]}, list, fits);
        for (std::size_t b = a + 1; b < known.size() && mostLettersLeftOpen >= 2; ++b) {
            fitsWithOpen(key, {known[a], known[b]}, list, fits);
        }
    }
    // One fit per key.
    std::vector<KeyedFit> distinct;
    for (KeyedFit& fit : fits) {
        const bool known = std::any_of(distinct.begin(), distinct.end(),
                                       [&](const KeyedFit& f) { return f.key == fit.key; });
        if (!known) {
            distinct.push_back(std::move(fit));
        }
    }
    return distinct;
}

} // namespace solver
