// The last climbs of an undivided text, scored by its best split into words: the search
// itself scores by the running-text letter sequences, which are fast but see no words.
#pragma once

#include "solver/key_search.h"
#include "solver/local_best.h"
#include "solver/solve.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace solver {

// How many of the search's best keys climb again by the split, and how many random kicks
// the best of them gets after that.
constexpr std::size_t splitClimbs = 3;
constexpr int splitKicks = 12;

// keys: the search's distinct keys, cheapest first (at least one). They become the same keys
// with their split costs, the first splitClimbs climbed again and the best kicked, with
// every better key the kicks found, distinct and cheapest first. The climbs end early when
// the setup's time is up or it is cancelled, and then a Solved or Unconfirmed outcome
// becomes TimeUp or Cancelled: the search's confirmation no longer holds for keys that
// have not finished their climbs. The climbs shuffle pairs, and leave them in the order
// they reached.
void polishBySplit(const SearchSetup& setup, std::vector<std::pair<int, int>>& pairs,
                   std::vector<LocalBest>& keys, Outcome& outcome);

} // namespace solver
