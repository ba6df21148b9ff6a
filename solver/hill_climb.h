// Hill climbing over swaps: every allowed pair of cipher letters is tried in an order drawn
// at random, and each swap of their plain letters that lowers the cost is kept, until a
// whole round changes nothing or stop() says so. Scorer has costAfterSwap(x, y), acceptSwap()
// and cost(), as SwapScorer and SplitScorer do.
#pragma once

#include "solver/random.h"

#include <utility>
#include <vector>

namespace solver {

template <typename Scorer, typename Stop>
void climb(Scorer& scorer, std::vector<std::pair<int, int>>& pairs, Random& random, Stop stop) {
    bool changed = true;
    while (changed && !stop()) {
        changed = false;
        for (std::size_t i = pairs.size(); i > 1; --i) {
            std::swap(pairs[i - 1], pairs[random.below(static_cast<std::uint32_t>(i))]);
        }
        for (const auto& [x, y] : pairs) {
            if (scorer.costAfterSwap(x, y) < scorer.cost()) {
                scorer.acceptSwap();
                changed = true;
            }
        }
    }
}

} // namespace solver
