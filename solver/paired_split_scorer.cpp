/*
 * Tries each swap on a copy of the key, so a rejected one needs no undoing.
 */
#include "solver/paired_split_scorer.h"

#include <utility>

namespace solver {

void PairedSplitScorer::reset(const Key& key) {
    key_ = key;
    cost_ = undividedCost(model_, layout_, key_);
}

int PairedSplitScorer::costAfterSwap(int x, int y) {
    tried_ = key_;
    std::swap(tried_[static_cast<std::size_t>(x)], tried_[static_cast<std::size_t>(y)]);
    triedCost_ = undividedCost(model_, layout_, tried_);
    return triedCost_;
}

// Needs a costAfterSwap since the last reset, or an older key returns.
void PairedSplitScorer::acceptSwap() {
    key_ = tried_;
    cost_ = triedCost_;
}

} // namespace solver
