// Hill climbing over swaps: every allowed pair of cipher letters is tried in an order drawn
// at random, and each swap of their plain letters that lowers the cost is kept, until a
// whole round changes nothing or stop() says so (asked every few pairs). Scorer has
// costAfterSwap(x, y), acceptSwap() and cost(), as SwapScorer and SplitScorer do.
#pragma once

#include "solver/random.h"

#include <utility>
#include <vector>

namespace solver {

constexpr std::size_t pairsBetweenStopChecks = 32;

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

} // namespace solver
