#include "solver/paired_split_scorer.h"

#include <utility>

namespace solver {

int PairedSplitScorer::costOf(const Key& key) {
    plain_.clear();
    for (const std::uint8_t letter : layout_.letters) {
        plain_.push_back(key[letter]);
    }
    return pairedSplitCost(model_, plain_);
}

void PairedSplitScorer::reset(const Key& key) {
    key_ = key;
    cost_ = costOf(key_);
}

int PairedSplitScorer::costAfterSwap(int x, int y) {
    tried_ = key_;
    std::swap(tried_[static_cast<std::size_t>(x)], tried_[static_cast<std::size_t>(y)]);
    triedCost_ = costOf(tried_);
    return triedCost_;
}

void PairedSplitScorer::acceptSwap() {
    key_ = tried_;
    cost_ = triedCost_;
}

} // namespace solver
