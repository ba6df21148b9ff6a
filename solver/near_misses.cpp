/*
 * Each swap starts again from the list's first key, so near misses never build on one another;
 * keys must not be empty.
 */
#include "solver/near_misses.h"

namespace solver {

void addNearMisses(const CipherLayout& layout, const std::vector<std::pair<int, int>>& pairs,
                   ReadingCost cost, std::vector<LocalBest>& keys) {
    const LanguageModel& model = LanguageModel::get();
    // A copy, since addDistinct may move the list's storage.
    const LocalBest best = keys.front();
    for (const auto& [x, y] : pairs) {
        LocalBest near = best;
        std::swap(near.key[static_cast<std::size_t>(x)], near.key[static_cast<std::size_t>(y)]);
        near.cost = cost(model, layout, near.key);
        addDistinct(layout, keys, near);
    }
    sortByCost(keys);
}

} // namespace solver
