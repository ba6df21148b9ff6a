/*
 * Searches for the keyword and shift whose key of a given kind reads a cryptogram at the lowest
 * cost. solveKeyed ranks the listed keywords by a quick cost on the opening of the text, costs the
 * survivors again on the whole text, and climbs from the cheapest by small changes of shift or
 * keyword part. Keys travel as a KeyedShape and become a Key only when KeyedScorer costs them, so
 * shapes stay cheap to vary. nearKeyedReading takes a finished reading instead and offers a keyed
 * one a letter or two away if it costs little more. Costs are whole numbers, lower being better,
 * and turn into scores only in the readings returned.
 */
#include "solver/keyed_search.h"

#include "model/letters.h"
#include "solver/cipher_layout.h"
#include "solver/letters.h"
#include "solver/random.h"
#include "solver/reading_cost.h"

#include <algorithm>

namespace solver {

namespace {

// How many keys of the quick scoring go on to the whole cost, and how many of those start
// a hill climb.
constexpr std::size_t keptByLetters = 400;
constexpr std::size_t climbStarts = 12;
// K4 pairs the best keywords of each side: this many of each.
constexpr std::size_t k4SideKeywords = 30;
// The cost of a key that breaks a fixed pair, per pair: far above any reading's.
constexpr int brokenPairCost = 100000;
// Costs count tenths, so a cost of 1234 becomes a score of -123.4. Being a double, it keeps the
// division from dropping the last digit.
constexpr double tenthsPerNat = 10.0;
// A climb asks the clock once in this many shapes, so it can run past the deadline by the costing
// of that many.
constexpr std::size_t shapesBetweenStopChecks = 64;
const std::string straightAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The quick scoring of every listed keyword reads this many letters at most.
constexpr std::size_t quickLetters = 60;

// The text up to its quickLetters-th letter.
std::string openingOf(const std::string& text) {
    // Counts letters only, so spaces and punctuation between them stay in the opening. The cut may
    // fall inside a word; a text with fewer letters comes back whole.
    std::size_t letters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (letterIndex(text[i]) >= 0 && ++letters == quickLetters) {
            return text.substr(0, i + 1);
        }
    }
    return text;
}

// One key of the kind: the keyword parts of the plain and the cipher side (empty for a
// straight side; K3 uses plainPart on both) and the shift.
struct KeyedShape {
    // A part may hold a letter twice after a climbing step: keyedAlphabet drops the repeat, so
    // SUNS stands for the same alphabet as SUN.
    std::string plainPart;
    std::string cipherPart;
    int shift = 0;
};

// The cost may be the quick one or the whole one. The two can't be compared, so a list must be
// costed in one way before it is sorted.
struct Scored {
    int cost = 0;
    KeyedShape shape;
};

// Holds the layout by reference, so the layout must outlive the scorer; the fixed letters are
// copied.
class KeyedScorer {
  public:
    KeyedScorer(const CipherLayout& layout, bool undivided,
                const std::array<char, model::alphabetSize>& fixed, KeyedKind kind)
        : layout_(layout), undivided_(undivided), fixed_(fixed), kind_(kind),
          model_(LanguageModel::get()) {}

    // An empty part gives the straight alphabet. For K1 with an empty part at shift 1, plain A is
    // enciphered as B, so the entry for cipher B is 0, the index of plain a.
    Key keyOf(const KeyedShape& shape) const {
        const std::string plain =
            kind_ == KeyedKind::K2 ? straightAlphabet : keyedAlphabet(shape.plainPart);
        std::string cipher = straightAlphabet;
        if (kind_ == KeyedKind::K2 || kind_ == KeyedKind::K4) {
            cipher = keyedAlphabet(shape.cipherPart);
        } else if (kind_ == KeyedKind::K3) {
            cipher = plain;
        }
        return keyOf(keyOfAlphabets(plain, cipher, shape.shift));
    }
    // The key must have all its letters: an open one (0) would wrap round to 159, which is no
    // letter's index.
    static Key keyOf(const PlainKey& plain) {
        Key key{};
        for (std::size_t c = 0; c < key.size(); ++c) {
            key[c] = static_cast<std::uint8_t>(plain[c] - 'a');
        }
        return key;
    }
    // A fixed pair counts only if its cipher letter occurs in the text. Two broken pairs add
    // 200000, so a climb still gains by mending one of them, which a flat refusal would not show.
    int broken(const Key& key) const {
        int pairs = 0;
        for (std::size_t c = 0; c < key.size(); ++c) {
            if (fixed_[c] != 0 && layout_.present[c] && key[c] != fixed_[c] - 'a') {
                ++pairs;
            }
        }
        return pairs * brokenPairCost;
    }
    // The same running cost serves divided and undivided texts here. A divided text of fewer than
    // four letters is costed by its broken pairs alone, so keys that break none tie at 0.
    int quickCost(const Key& key) const {
        return (undivided_ || layout_.letters.size() >= 4 ? runningCost(model_, layout_, key) : 0) +
               broken(key);
    }
    int cost(const Key& key) const {
        return (undivided_ ? undividedCost(model_, layout_, key)
                           : dividedCost(model_, layout_, key)) +
               broken(key);
    }
    int cost(const KeyedShape& shape) const { return cost(keyOf(shape)); }

  private:
    const CipherLayout& layout_;
    bool undivided_;
    std::array<char, model::alphabetSize> fixed_;
    KeyedKind kind_;
    const LanguageModel& model_;
};

// At shift 0 a K3 key would encipher each letter as itself, whatever the keyword.
int firstShift(KeyedKind kind) {
    return kind == KeyedKind::K3 ? 1 : 0;
}

// Keeps the best `most` of the scored keys, best first.
void keepBest(std::vector<Scored>& keys, std::size_t most) {
    // nth_element brings the cheapest to the front in no particular order, which spares sorting
    // the whole list; the sort below then orders only those kept.
    if (keys.size() > most) {
        std::nth_element(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(most), keys.end(),
                         [](const Scored& a, const Scored& b) { return a.cost < b.cost; });
        keys.resize(most);
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Scored& a, const Scored& b) { return a.cost < b.cost; });
}

// Every keyword of the list at every shift, on one side (the plain side for K1 and K3,
// the cipher side for K2), by the quick cost.
template <typename Stop>
std::vector<Scored> listKeys(const KeyedScorer& scorer, KeyedKind kind, const KeywordList& list,
                             std::size_t most, Stop stop) {
    // When time runs out, the keys of the words reached so far are still ranked and returned.
    std::vector<Scored> keys;
    for (const KeywordList::Entry& entry : list.entries()) {
        if (stop()) {
            break;
        }
        const std::string part = keywordPart(entry.alphabet);
        for (int shift = firstShift(kind); shift < model::alphabetSize; ++shift) {
            KeyedShape shape;
            (kind == KeyedKind::K2 ? shape.cipherPart : shape.plainPart) = part;
            shape.shift = shift;
            // Initialisers in braces run left to right, so the cost is worked out before the shape
            // is moved from. Scored must keep its cost first for this to hold.
            keys.push_back({scorer.quickCost(scorer.keyOf(shape)), std::move(shape)});
        }
    }
    keepBest(keys, most);
    return keys;
}

// Ranks each side as if the other were straight, then pairs the two lists. The scorer is a K4 one,
// but the part left empty gives a straight alphabet, so its costs are those of K1 and K2 keys. The
// shifts found are dropped and each pair is tried at all 26: at most 30 x 30 x 26 = 23400 keys.
template <typename Stop>
std::vector<Scored> k4Keys(const KeyedScorer& scorer, const KeywordList& list, Stop stop) {
    std::vector<Scored> keys;
    std::vector<Scored> plains = listKeys(scorer, KeyedKind::K1, list, k4SideKeywords, stop);
    std::vector<Scored> ciphers = listKeys(scorer, KeyedKind::K2, list, k4SideKeywords, stop);
    for (const Scored& plain : plains) {
        if (stop()) {
            break;
        }
        for (const Scored& cipher : ciphers) {
            for (int shift = 0; shift < model::alphabetSize; ++shift) {
                KeyedShape shape{plain.shape.plainPart, cipher.shape.cipherPart, shift};
                keys.push_back({scorer.quickCost(scorer.keyOf(shape)), std::move(shape)});
            }
        }
    }
    keepBest(keys, keptByLetters);
    return keys;
}

// The keyword parts one change away: a letter changed, put in or taken out, two letters
// swapped.
std::vector<std::string> nearParts(const std::string& part) {
    // The loop runs one place past the end so that a letter can be added there. A part of 7
    // letters gives 175 changes, 208 insertions, 7 removals and 6 swaps, 396 in all; an empty part
    // gives just the 26 single letters.
    std::vector<std::string> near;
    for (std::size_t i = 0; i <= part.size(); ++i) {
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            if (i < part.size() && letter != part[i]) {
                std::string changed = part;
                changed[i] = letter;
                near.push_back(changed);
            }
            // Parts at the longest accepted length don't grow, which keeps the climb within what a
            // keyword part may be.
            if (part.size() < static_cast<std::size_t>(longestKeywordPart)) {
                near.push_back(part.substr(0, i) + letter + part.substr(i));
            }
        }
        if (i < part.size()) {
            near.push_back(part.substr(0, i) + part.substr(i + 1));
        }
        if (i + 1 < part.size()) {
            std::string swapped = part;
            std::swap(swapped[i], swapped[i + 1]);
            near.push_back(swapped);
        }
    }
    return near;
}

// Changes one thing at a time: the shift, or one part. The plain part is left alone for K2 and the
// cipher part for K1 and K3, since keyOf doesn't read them there.
std::vector<KeyedShape> nearShapes(const KeyedShape& shape, KeyedKind kind) {
    std::vector<KeyedShape> near;
    for (int shift = firstShift(kind); shift < model::alphabetSize; ++shift) {
        if (shift != shape.shift) {
            near.push_back({shape.plainPart, shape.cipherPart, shift});
        }
    }
    if (kind != KeyedKind::K2) {
        for (std::string& part : nearParts(shape.plainPart)) {
            near.push_back({std::move(part), shape.cipherPart, shape.shift});
        }
    }
    if (kind == KeyedKind::K2 || kind == KeyedKind::K4) {
        for (std::string& part : nearParts(shape.cipherPart)) {
            near.push_back({shape.plainPart, std::move(part), shape.shift});
        }
    }
    return near;
}

// Takes the first cheaper neighbour, not the cheapest, and starts again around it. It ends because
// the cost must fall strictly at each step; the cost passed in must therefore be the whole cost,
// like those it is compared with.
template <typename Stop>
Scored climbShapes(const KeyedScorer& scorer, KeyedKind kind, Scored best, Random& random,
                   Stop stop) {
    bool changed = true;
    while (changed && !stop()) {
        changed = false;
        std::vector<KeyedShape> near = nearShapes(best.shape, kind);
        // Shuffles the neighbours, which come shifts first, so that the first improvement found
        // isn't biased towards a shift. The same seed gives the same order.
        for (std::size_t i = near.size(); i > 1; --i) {
            std::swap(near[i - 1], near[random.below(static_cast<std::uint32_t>(i))]);
        }
        std::size_t tried = 0;
        for (KeyedShape& shape : near) {
            if (++tried % shapesBetweenStopChecks == 0 && stop()) {
                return best;
            }
            const int cost = scorer.cost(shape);
            if (cost < best.cost) {
                // The shape is moved out of the list and the rest of the list surrounds the old
                // best, so the loop must break here and build new neighbours.
                best = {cost, std::move(shape)};
                changed = true;
                break;
            }
        }
    }
    return best;
}

// K4's keys are too many to try pair by pair: the free search's reading, where it fits a
// K4 alphabet of two listed words, starts a climb too.
void addFreeReading(const KeyedRequest& keyed, const KeywordList& list,
                    std::vector<Scored>& starts) {
    Request request;
    request.text = keyed.text;
    request.fixed = keyed.fixed;
    request.division = keyed.division;
    request.seed = keyed.seed;
    // The free search gets half the time limit. The floor of 1 keeps a limit of 1 from halving to
    // 0, the value passed on when there is no limit.
    request.timeLimitMs = keyed.timeLimitMs > 0 ? std::max(1, keyed.timeLimitMs / 2) : 0;
    request.threads = 1;
    const Result free = solve(request);
    if (free.readings.empty()) {
        return;
    }
    // The 0 only fills the cost's place: solveKeyed costs all the starts again before it ranks
    // them.
    for (const KeyedFit& fit : keyedFits(free.readings.front().key, list, KeyedKind::K4)) {
        starts.push_back(
            {0, {keywordPart(fit.alphabet), keywordPart(fit.cipherAlphabet), fit.shift}});
    }
}

} // namespace

Result solveKeyed(const KeyedRequest& request, const KeywordList& list) {
    const auto started = std::chrono::steady_clock::now();
    // A limit of 0 or less means no deadline.
    const auto deadline = request.timeLimitMs > 0
                              ? started + std::chrono::milliseconds(request.timeLimitMs)
                              : std::chrono::steady_clock::time_point::max();
    auto stop = [&deadline] { return std::chrono::steady_clock::now() >= deadline; };
    Result result;
    const CipherLayout layout = layoutCipher(request.text);
    // A text without letters gives a result with no readings.
    if (layout.letters.empty()) {
        return result;
    }
    // Decided once on the whole text and used for the opening too, so that both scorers treat the
    // text alike.
    result.undivided = request.division == Division::Undivided ||
                       (request.division == Division::Auto && looksUndivided(layout));
    const KeyedScorer scorer(layout, result.undivided, request.fixed, request.kind);
    // The quick scoring reads the opening of a long text only.
    const CipherLayout opening = layoutCipher(openingOf(request.text));
    const KeyedScorer quick(opening, result.undivided, request.fixed, request.kind);

    std::vector<Scored> starts = request.kind == KeyedKind::K4
                                     ? k4Keys(quick, list, stop)
                                     : listKeys(quick, request.kind, list, keptByLetters, stop);
    if (request.kind == KeyedKind::K4) {
        addFreeReading(request, list, starts);
    }
    // Replaces the quick costs, which saw only the opening, before the starts are compared with
    // each other and with climbed shapes.
    for (Scored& start : starts) {
        start.cost = scorer.cost(start.shape);
    }
    keepBest(starts, climbStarts);
    // Happens when the list is empty or time ran out before its first word. The climb then sets
    // out from the straight alphabet at shift 0.
    if (starts.empty()) {
        starts.push_back({scorer.cost(KeyedShape{}), KeyedShape{}});
    }
    Random random(request.seed);
    // The starts are sorted, so the front one is the cheapest and stands as the answer even if no
    // climb gets to run.
    Scored best = starts.front();
    for (const Scored& start : starts) {
        if (stop()) {
            break;
        }
        const Scored climbed = climbShapes(scorer, request.kind, start, random, stop);
        if (climbed.cost < best.cost) {
            best = climbed;
        }
    }
    result.outcome = stop() ? Outcome::TimeUp : Outcome::Solved;
    result.restarts = static_cast<int>(starts.size());
    const Key key = scorer.keyOf(best.shape);
    Reading reading;
    // The alphabet fixes all 26 letters, but those that don't occur in the text are left open in
    // the reading.
    for (std::size_t c = 0; c < model::alphabetSize; ++c) {
        reading.key[c] = layout.present[c] ? static_cast<char>('a' + key[c]) : '\0';
    }
    reading.score = -best.cost / tenthsPerNat;
    result.readings.push_back(reading);
    return result;
}

namespace {

// The key over every letter: the plain letters given, then the unused ones for the rest.
Key wholeKey(const std::array<char, model::alphabetSize>& plain, const CipherLayout& layout,
             const std::array<char, model::alphabetSize>& fallback) {
    // Fills the key in order of trust: plain, then fallback for letters in the text, then whatever
    // is unused. give refuses a plain letter already taken, so the key stays one to one: if A and
    // B both claim e, A keeps it and B, with nothing else set, gets a.
    Key key{};
    std::array<bool, model::alphabetSize> used{};
    std::array<bool, model::alphabetSize> set{};
    auto give = [&](std::size_t c, char letter) {
        if (letter != 0 && !set[c] && !used[static_cast<std::size_t>(letter - 'a')]) {
            key[c] = static_cast<std::uint8_t>(letter - 'a');
            used[static_cast<std::size_t>(letter - 'a')] = true;
            set[c] = true;
        }
    };
    for (std::size_t c = 0; c < model::alphabetSize; ++c) {
        give(c, plain[c]);
    }
    for (std::size_t c = 0; c < model::alphabetSize; ++c) {
        if (layout.present[c]) {
            give(c, fallback[c]);
        }
    }
    // Can't run past z: there are as many unused plain letters as cipher letters still unset.
    std::size_t next = 0;
    for (std::size_t c = 0; c < model::alphabetSize; ++c) {
        if (!set[c]) {
            while (used[next]) {
                ++next;
            }
            give(c, static_cast<char>('a' + next));
        }
    }
    return key;
}

} // namespace

std::optional<Reading> nearKeyedReading(const std::string& text, const Reading& reading,
                                        bool undivided, const KeywordList& list) {
    // A reading that already fits a keyed alphabet needs no replacement.
    if (!keyedFits(reading.key, list).empty()) {
        return std::nullopt;
    }
    const CipherLayout layout = layoutCipher(text);
    const std::array<char, model::alphabetSize> none{};
    // The kind has no effect here, as only finished keys are costed, and with no fixed letters no
    // pair can be broken.
    const KeyedScorer scorer(layout, undivided, none, KeyedKind::K1);
    const int readingCost = scorer.cost(wholeKey(reading.key, layout, none));
    std::optional<Reading> best;
    // A keyed reading may cost up to keyedPriorTenths more than the one given and still be taken;
    // past that the result is nullopt.
    int bestCost = readingCost + keyedPriorTenths;
    for (const KeyedFit& fit : nearKeyedFits(reading.key, list)) {
        // Only alphabets that give every letter of the text its plain letter.
        bool whole = true;
        for (std::size_t c = 0; c < model::alphabetSize; ++c) {
            whole = whole && (!layout.present[c] || fit.key[c] != 0);
        }
        if (!whole) {
            continue;
        }
        // After the check above, the filling touches only letters that don't occur in the text,
        // and these are left open again below.
        const Key key = wholeKey(fit.key, layout, none);
        const int cost = scorer.cost(key);
        // The bar drops to the cost of each fit taken, so the cheapest wins; on a tie the later
        // fit replaces the earlier.
        if (cost <= bestCost) {
            bestCost = cost;
            Reading near;
            for (std::size_t c = 0; c < model::alphabetSize; ++c) {
                near.key[c] = layout.present[c] ? static_cast<char>('a' + key[c]) : '\0';
            }
            near.score = -cost / tenthsPerNat;
            best = near;
        }
    }
    return best;
}

} // namespace solver
