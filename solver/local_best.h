// Keys with their costs as the climbs leave them, and lists of them that read the text in
// different ways, cheapest first.
#pragma once

#include "solver/reading_cost.h"

#include <algorithm>
#include <vector>

namespace solver {

struct LocalBest {
    int cost = 0;
    Key key{};
};

// Adds the key unless a key that reads the text the same way is there already.
inline void addDistinct(const CipherLayout& layout, std::vector<LocalBest>& keys,
                        const LocalBest& key) {
    for (const LocalBest& known : keys) {
        if (sameReading(layout, known.key, key.key)) {
            return;
        }
    }
    keys.push_back(key);
}

// Cheapest first; keys of one cost keep their order.
inline void sortByCost(std::vector<LocalBest>& keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const LocalBest& a, const LocalBest& b) { return a.cost < b.cost; });
}

} // namespace solver
