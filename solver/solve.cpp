/*
 * Runs a request from cipher text to ranked readings, and applies a finished key to a text. solve
 * lays out the text, settles the pinned letters, has searchKeys run the restarts, and merges their
 * keys into a list sorted by cost. For an undivided text that list is then climbed again by word
 * splits, which may also change the outcome. Alternatives are taken from the list before near
 * misses join it, and the readings last.
 */
#include "solver/solve.h"

#include "model/letters.h"
#include "solver/cipher_layout.h"
#include "solver/key_search.h"
#include "solver/letters.h"
#include "solver/near_misses.h"
#include "solver/reading_cost.h"
#include "solver/split_polish.h"

#include <algorithm>
#include <thread>

namespace solver {

namespace {

// Goes through the cipher letters from A to Z, so the earliest pair keeps a contested plain
// letter. A dropped pair claims nothing: with A and C both pinned to e and no A in the text, A is
// dropped and C keeps e. The range test comes first because the later ones use the plain letter as
// an index into taken.
std::array<int, model::alphabetSize> checkedFixed(const Request& request,
                                                  const CipherLayout& layout,
                                                  std::vector<DroppedPair>& dropped) {
    std::array<int, model::alphabetSize> fixed;
    fixed.fill(freeLetter);
    std::array<bool, model::alphabetSize> taken{};
    for (std::size_t c = 0; c < model::alphabetSize; ++c) {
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

// The setup keeps a pointer to layout, so the layout must outlive it.
SearchSetup searchSetup(const Request& request, const CipherLayout& layout,
                        const std::array<int, model::alphabetSize>& fixed, bool undivided,
                        std::chrono::steady_clock::time_point started) {
    SearchSetup setup;
    setup.layout = &layout;
    setup.undivided = undivided;
    setup.fixed = fixed;
    setup.seed = request.seed;
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of one thread.
    setup.threads = request.threads > 0
                        ? request.threads
                        : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    if (request.timeLimitMs > 0) {
        // Counted from the entry to solve, so the time spent on the layout is part of the limit.
        setup.deadline = started + std::chrono::milliseconds(request.timeLimitMs);
    }
    setup.cancel = request.cancel;
    return setup;
}

Outcome outcomeOf(SearchEnd end) {
    switch (end) {
    case SearchEnd::Confirmed:
        return Outcome::Solved;
    case SearchEnd::Exhausted:
        return Outcome::Unconfirmed;
    case SearchEnd::TimeUp:
        return Outcome::TimeUp;
    case SearchEnd::Cancelled:
        return Outcome::Cancelled;
    }
    return Outcome::Unconfirmed;
}

// The restarts' keys that read the text differently, cheapest first: none when the search
// was cut short before any restart finished.
std::vector<LocalBest> distinctOptima(const CipherLayout& layout, const SearchOutcome& outcome) {
    std::vector<LocalBest> distinct;
    for (const LocalBest& best : outcome.optima) {
        addDistinct(layout, distinct, best);
    }
    sortByCost(distinct);
    return distinct;
}

// Costs fall as readings improve, so the sign is turned to make a higher score better.
Reading readingOf(const CipherLayout& layout, const LocalBest& best) {
    Reading reading;
    for (std::size_t c = 0; c < model::alphabetSize; ++c) {
        reading.key[c] = layout.present[c] ? static_cast<char>('a' + best.key[c]) : '\0';
    }
    reading.score = -best.cost / costPerNat;
    return reading;
}

} // namespace

Result solve(const Request& request) {
    const auto started = std::chrono::steady_clock::now();
    Result result;
    const CipherLayout layout = layoutCipher(request.text);
    // Done before the return for a text with no letters, so that its dropped pairs are still
    // reported.
    const std::array<int, model::alphabetSize> fixed =
        checkedFixed(request, layout, result.dropped);
    if (layout.letters.empty()) {
        result.outcome = Outcome::NoLetters;
        return result;
    }
    result.undivided = request.division == Division::Undivided ||
                       (request.division == Division::Auto && looksUndivided(layout));

    const SearchSetup setup = searchSetup(request, layout, fixed, result.undivided, started);
    const SearchOutcome outcome = searchKeys(setup);
    // Counts each restart's key, including those that distinctOptima merges below.
    result.restarts = static_cast<int>(outcome.optima.size());
    result.outcome = outcomeOf(outcome.end);

    // The final costs: the best split into words for undivided texts (after a last climb
    // under it), the word costs as searched for divided ones.
    std::vector<std::pair<int, int>> pairs = movablePairs(layout, fixed);
    std::vector<LocalBest> finals = distinctOptima(layout, outcome);
    // Past this point finals has a first key, which polishBySplit relies on.
    if (finals.empty()) {
        return result;
    }
    if (result.undivided) {
        polishBySplit(setup, pairs, finals, result.outcome);
    }
    // Starts at 1 to skip the best key, and must run before addNearMisses puts keys into finals
    // that no climb reached.
    for (std::size_t i = 1; i < finals.size() && i <= mostAlternatives; ++i) {
        result.alternatives.push_back(readingOf(layout, finals[i]));
    }
    if (request.top > 1) {
        // For an undivided text the polish left undividedCost in finals, so the near misses are
        // scored by the same measure and can be ranked among them.
        addNearMisses(layout, pairs, result.undivided ? undividedCost : dividedCost, finals);
    }
    // A top of zero or less still gives one reading.
    const std::size_t wanted = static_cast<std::size_t>(std::max(1, request.top));
    for (std::size_t i = 0; i < finals.size() && i < wanted; ++i) {
        result.readings.push_back(readingOf(layout, finals[i]));
    }
    return result;
}

std::string decipher(const std::string& text, const std::array<char, model::alphabetSize>& key) {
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
