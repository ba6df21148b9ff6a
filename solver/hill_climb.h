// Hill climbing over swaps: every allowed pair of cipher letters is tried in an order drawn
// at random, and each swap of their plain letters that lowers the cost is kept, until a
// whole round changes nothing or stop() says so (asked every few pairs); and random kicks
// that shake a climbed key loose from where the climb got stuck. Scorer has reset(key),
// key(), costAfterSwap(x, y), acceptSwap() and cost(), as every scorer of the solver does.
#pragma once

#include "solver/local_best.h"
#include "solver/random.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace solver {

constexpr std::size_t pairsBetweenStopChecks = 32;
// The swaps of a random kick, made whatever they cost.
constexpr int swapsPerKick = 2;

template <typename Scorer, typename Stop>
void climb(Scorer& scorer, std::vector<std::pair<int, int>>& pairs, Random& random, Stop stop) {
    bool changed = true;
    while (changed && !stop()) {
        changed = false;
        for (std::size_t i = pairs.size(); i > 1; --i) {
            std::swap(pairs[i - 1], pairs[random.below(static_cast<std::uint32_t>(i))]);
        }
        std::size_t tried = 0;
        for (const auto& [x, y] : pairs) {
            if (scorer.costAfterSwap(x, y) < scorer.cost()) {
                scorer.acceptSwap();
                changed = true;
            }
            // A round on a long text takes long: the stop is asked within it too.
            if (++tried % pairsBetweenStopChecks == 0 && stop()) {
                return;
            }
        }
    }
}

// Up to `kicks` random kicks from the scorer's key, which a climb has just left: each makes
// swapsPerKick random swaps and climbs again, and its key is kept when it costs less than
// the best so far (then given to better(best)), else the scorer goes back to the best. Stops
// early when stop() says so. Returns the best key.
template <typename Scorer, typename Stop, typename Better>
LocalBest kickAndClimb(Scorer& scorer, std::vector<std::pair<int, int>>& pairs, Random& random,
                       int kicks, Stop stop, Better better) {
    LocalBest best{scorer.cost(), scorer.key()};
    for (int kick = 0; kick < kicks && !pairs.empty() && !stop(); ++kick) {
        for (int s = 0; s < swapsPerKick; ++s) {
            const auto& [x, y] = pairs[random.below(static_cast<std::uint32_t>(pairs.size()))];
            scorer.costAfterSwap(x, y);
            scorer.acceptSwap();
        }
        climb(scorer, pairs, random, stop);
        if (scorer.cost() < best.cost) {
            best = LocalBest{scorer.cost(), scorer.key()};
            better(best);
        } else {
            scorer.reset(best.key);
        }
    }
    return best;
}

// Tries every swap after the scorer's key was changed by one swap: the first that brings the
// cost under `below` is made (true); else the key is left with that one swap (false).
// Stops early, making none, when stop() says so (asked every few pairs).
template <typename Scorer, typename Stop>
bool makeBetteringSecondSwap(Scorer& scorer, const std::vector<std::pair<int, int>>& pairs,
                             int below, Stop stop) {
    std::size_t tried = 0;
    for (const auto& [x, y] : pairs) {
        if (scorer.costAfterSwap(x, y) < below) {
            scorer.acceptSwap();
            return true;
        }
        if (++tried % pairsBetweenStopChecks == 0 && stop()) {
            return false;
        }
    }
    return false;
}

// From a key no single swap betters: the `first` swaps that cost it least are each made in
// turn and every swap is tried after each of them; the first two swaps that together cost
// less than the key are kept, a climb follows, and the search goes on from the key reached,
// until no two swaps better it or stop() says so. Three letters read in a cycle (each as
// the next one's true letter), or two letters misread at once, need two swaps together,
// which no climb by single swaps makes when each swap alone costs more. Returns whether it
// bettered the key.
template <typename Scorer, typename Stop>
bool climbByTwoSwaps(Scorer& scorer, std::vector<std::pair<int, int>>& pairs, Random& random,
                     std::size_t first, Stop stop) {
    bool bettered = false;
    std::vector<std::pair<int, std::size_t>> costs(pairs.size());
    for (bool again = true; again && !stop();) {
        again = false;
        const int before = scorer.cost();
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            costs[i] = {scorer.costAfterSwap(pairs[i].first, pairs[i].second), i};
            if ((i + 1) % pairsBetweenStopChecks == 0 && stop()) {
                return bettered;
            }
        }
        const std::size_t tried = std::min(first, costs.size());
        std::partial_sort(costs.begin(), costs.begin() + static_cast<std::ptrdiff_t>(tried),
                          costs.end());
        for (std::size_t t = 0; t < tried && !again && !stop(); ++t) {
            const auto [x, y] = pairs[costs[t].second];
            scorer.costAfterSwap(x, y);
            scorer.acceptSwap();
            again = makeBetteringSecondSwap(scorer, pairs, before, stop);
            if (!again) {
                scorer.costAfterSwap(x, y);
                scorer.acceptSwap();
            }
        }
        if (again) {
            climb(scorer, pairs, random, stop);
            bettered = true;
        }
    }
    return bettered;
}

} // namespace solver
