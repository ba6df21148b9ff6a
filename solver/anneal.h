// Simulated annealing over swaps: random swaps of two cipher letters' plain letters, each
// kept when it lowers the cost, or when it raises it by delta with a chance of
// exp(-delta / temperature), the temperature falling evenly to nothing over the steps. It
// finds its way out of the many shallow optima of a short text, where a plain climb stops.
// Scorer has costAfterSwap(x, y), acceptSwap(), cost(), key() and reset(key), as the
// scorers of the search do.
#pragma once

#include "solver/local_best.h"
#include "solver/random.h"

#include <cmath>
#include <utility>
#include <vector>

namespace solver {

constexpr int stepsBetweenStopChecks = 256;

// Leaves the scorer at the cheapest key met on the way.
template <typename Scorer, typename Stop>
void anneal(Scorer& scorer, const std::vector<std::pair<int, int>>& pairs, Random& random,
            int steps, double startTemperature, Stop stop) {
    if (pairs.empty()) {
        return;
    }
    LocalBest best{scorer.cost(), scorer.key()};
    constexpr double unit = 1.0 / 4294967296.0;
    for (int step = 0; step < steps; ++step) {
        if (step % stepsBetweenStopChecks == 0 && stop()) {
            break;
        }
        const double temperature = startTemperature * (1.0 - static_cast<double>(step) / steps);
        const auto& [x, y] = pairs[random.below(static_cast<std::uint32_t>(pairs.size()))];
        const int delta = scorer.costAfterSwap(x, y) - scorer.cost();
        if (delta <= 0 || (temperature > 0 && static_cast<double>(random.next() >> 32) * unit <
                                                  std::exp(-delta / temperature))) {
            scorer.acceptSwap();
            if (scorer.cost() < best.cost) {
                best = {scorer.cost(), scorer.key()};
            }
        }
    }
    scorer.reset(best.key);
}

} // namespace solver
