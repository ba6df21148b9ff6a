// Hill climbing over swaps: every allowed pair of cipher letters is tried in an order drawn
// at random, and each swap of their plain letters that lowers the cost is kept, until a
// whole round changes nothing or stop() says so (asked every few pairs); and random kicks
// that shake a climbed key loose from where the climb got stuck. Scorer has reset(key),
// key(), costAfterSwap(x, y), acceptSwap() and cost(), as every scorer of the solver does.
#pragma once

#include "solver/local_best.h"
#include "solver/random.h"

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

} // namespace solver
