// The near misses of a reading: the keys one swap away from it, which compete with the
// search's other keys for the places after the best.
#pragma once

#include "solver/local_best.h"

#include <utility>
#include <vector>

namespace solver {

// How a whole reading is scored: dividedCost or undividedCost.
using ReadingCost = int (*)(const LanguageModel&, const CipherLayout&, const Key&);

// Adds to keys (cheapest first) each key one swap of pairs away from the first, scored by
// cost, where it reads the text differently from every key there; then sorts them again.
void addNearMisses(const CipherLayout& layout, const std::vector<std::pair<int, int>>& pairs,
                   ReadingCost cost, std::vector<LocalBest>& keys);

} // namespace solver
