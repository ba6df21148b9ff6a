#include "solver/solve.h"

#include "solver/cipher_layout.h"
#include "solver/hill_climb.h"
#include "solver/key_search.h"
#include "solver/letters.h"
#include "solver/random.h"
#include "solver/reading_cost.h"
#include "solver/split_scorer.h"

#include <algorithm>
#include <thread>

namespace solver {

namespace {

// Undivided texts: how many of the search's best distinct keys get the last climb by the
// best split into words.
constexpr std::size_t splitClimbs = 3;
// and how many random kicks the best of them gets after that.
constexpr int splitKicks = 12;
constexpr double tenthsPerNat = 10.0;

std::array<int, 26> checkedFixed(const Request& request, const CipherLayout& layout,
                                 std::vector<DroppedPair>& dropped) {
    std::array<int, 26> fixed;
    fixed.fill(freeLetter);
    std::array<bool, 26> taken{};
    for (std::size_t c = 0; c < 26; ++c) {
        const char plain = request.fixed[c];
        if (plain == 0) {
            continue;
        }
        const char cipher = static_cast<char>('A' + c);
        if (plain < 'a' || plain > 'z') {
            dropped.push_back({cipher, plain, DropReason::NotALetter});
        } else if (!layout.present[c]) {
            dropped.push_back({cipher, plain, DropReason::NotInText});
        } else if (taken[static_cast<std::size_t>(plain - 'a')]) {
            dropped.push_back({cipher, plain, DropReason::PlainTaken});
        } else {
            taken[static_cast<std::size_t>(plain - 'a')] = true;
            fixed[c] = plain - 'a';
        }
    }
    return fixed;
}

// Adds the key unless a key that reads the text the same way is there already.
void addDistinct(const CipherLayout& layout, std::vector<LocalBest>& keys, const LocalBest& key) {
    for (const LocalBest& known : keys) {
        if (sameReading(layout, known.key, key.key)) {
            return;
        }
    }
    keys.push_back(key);
}

void sortByCost(std::vector<LocalBest>& keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const LocalBest& a, const LocalBest& b) { return a.cost < b.cost; });
}

Reading readingOf(const CipherLayout& layout, const LocalBest& best) {
    Reading reading;
    for (std::size_t c = 0; c < 26; ++c) {
        reading.key[c] = layout.present[c] ? static_cast<char>('a' + best.key[c]) : '\0';
    }
    reading.score = -best.cost / tenthsPerNat;
    return reading;
}

} // namespace

Result solve(const Request& request) {
    const auto started = std::chrono::steady_clock::now();
    Result result;
    const CipherLayout layout = layoutCipher(request.text);
    const std::array<int, 26> fixed = checkedFixed(request, layout, result.dropped);
    if (layout.letters.empty()) {
        result.outcome = Outcome::NoLetters;
        return result;
    }
    result.undivided = request.division == Division::Undivided ||
                       (request.division == Division::Auto && looksUndivided(layout));

    SearchSetup setup;
    setup.layout = &layout;
    setup.undivided = result.undivided;
    setup.fixed = fixed;
    setup.seed = request.seed;
    setup.threads = request.threads > 0
                        ? request.threads
                        : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    if (request.timeLimitMs > 0) {
        setup.deadline = started + std::chrono::milliseconds(request.timeLimitMs);
    }
    setup.cancel = request.cancel;
    const SearchOutcome outcome = searchKeys(setup);
    result.restarts = static_cast<int>(outcome.optima.size());
    switch (outcome.end) {
    case SearchEnd::Confirmed:
        result.outcome = Outcome::Solved;
        break;
    case SearchEnd::Exhausted:
        result.outcome = Outcome::Unconfirmed;
        break;
    case SearchEnd::TimeUp:
        result.outcome = Outcome::TimeUp;
        break;
    case SearchEnd::Cancelled:
        result.outcome = Outcome::Cancelled;
        break;
    }

    const LanguageModel& model = LanguageModel::get();
    std::vector<LocalBest> distinct;
    for (const LocalBest& best : outcome.optima) {
        addDistinct(layout, distinct, best);
    }
    sortByCost(distinct);
    if (distinct.empty()) {
        // Cut short before any restart finished: the readings start from the fixed letters.
        Key key{};
        std::array<bool, 26> taken{};
        for (std::size_t c = 0; c < 26; ++c) {
            if (fixed[c] >= 0) {
                key[c] = static_cast<std::uint8_t>(fixed[c]);
                taken[static_cast<std::size_t>(fixed[c])] = true;
            }
        }
        std::size_t next = 0;
        for (std::size_t c = 0; c < 26; ++c) {
            if (fixed[c] < 0) {
                while (taken[next]) {
                    ++next;
                }
                key[c] = static_cast<std::uint8_t>(next);
                taken[next] = true;
            }
        }
        distinct.push_back({0, key});
    }

    // The final costs: the best split into words for undivided texts (after a last climb
    // under it), the word costs as searched for divided ones.
    std::vector<std::pair<int, int>> pairs = movablePairs(layout, fixed);
    std::vector<LocalBest> finals;
    if (result.undivided) {
        SplitScorer scorer(model, layout);
        Random random(request.seed);
        // The last climbs, too, end at the time limit or when cancelled.
        auto cutShort = [&setup] {
            return (setup.cancel != nullptr && setup.cancel->load(std::memory_order_relaxed)) ||
                   std::chrono::steady_clock::now() >= setup.deadline;
        };
        for (std::size_t i = 0; i < distinct.size(); ++i) {
            scorer.reset(distinct[i].key);
            if (i < splitClimbs) {
                climb(scorer, pairs, random, cutShort);
            }
            addDistinct(layout, finals, {scorer.cost(), scorer.key()});
        }
        // Random kicks from the best: two swaps, then the climb again, kept when better.
        sortByCost(finals);
        LocalBest best = finals.front();
        for (int kick = 0; kick < splitKicks && !cutShort() && !pairs.empty(); ++kick) {
            scorer.reset(best.key);
            for (int s = 0; s < 2; ++s) {
                const auto& [x, y] = pairs[random.below(static_cast<std::uint32_t>(pairs.size()))];
                scorer.costAfterSwap(x, y);
                scorer.acceptSwap();
            }
            climb(scorer, pairs, random, cutShort);
            if (scorer.cost() < best.cost) {
                best = {scorer.cost(), scorer.key()};
                addDistinct(layout, finals, best);
            }
        }
        if (cutShort() &&
            (result.outcome == Outcome::Solved || result.outcome == Outcome::Unconfirmed)) {
            result.outcome = setup.cancel != nullptr && setup.cancel->load() ? Outcome::Cancelled
                                                                             : Outcome::TimeUp;
        }
    } else {
        finals = distinct;
    }
    sortByCost(finals);

    // The near misses of the best key (one swap away) compete for the places after it.
    if (request.top > 1) {
        const LocalBest best = finals.front();
        for (const auto& [x, y] : pairs) {
            LocalBest near = best;
            std::swap(near.key[static_cast<std::size_t>(x)], near.key[static_cast<std::size_t>(y)]);
            near.cost = result.undivided ? undividedCost(model, layout, near.key)
                                         : dividedCost(model, layout, near.key);
            addDistinct(layout, finals, near);
        }
        sortByCost(finals);
    }
    const std::size_t wanted = static_cast<std::size_t>(std::max(1, request.top));
    for (std::size_t i = 0; i < finals.size() && i < wanted; ++i) {
        result.readings.push_back(readingOf(layout, finals[i]));
    }
    return result;
}

std::string decipher(const std::string& text, const std::array<char, 26>& key) {
    std::string plain = text;
    for (char& c : plain) {
        const int letter = letterIndex(c);
        if (letter >= 0) {
            const char p = key[static_cast<std::size_t>(letter)];
            c = p == 0 ? '.' : p;
        }
    }
    return plain;
}

} // namespace solver
