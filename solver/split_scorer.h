// The cost of an undivided reading split into words the best way, for the last climb of an
// undivided text: each swap is scored by splitting the whole text again.
#pragma once

#include "solver/reading_cost.h"

namespace solver {

class SplitScorer {
  public:
    SplitScorer(const LanguageModel& model, const CipherLayout& layout)
        : model_(model), layout_(layout) {}

    void reset(const Key& key) {
        key_ = key;
        cost_ = undividedCost(model_, layout_, key_);
    }
    const Key& key() const { return key_; }
    int cost() const { return cost_; }
    int costAfterSwap(int x, int y) {
        tried_ = key_;
        std::swap(tried_[static_cast<std::size_t>(x)], tried_[static_cast<std::size_t>(y)]);
        triedCost_ = undividedCost(model_, layout_, tried_);
        return triedCost_;
    }
    void acceptSwap() {
        key_ = tried_;
        cost_ = triedCost_;
    }

  private:
    const LanguageModel& model_;
    const CipherLayout& layout_;
    Key key_{};
    Key tried_{};
    int cost_ = 0;
    int triedCost_ = 0;
};

} // namespace solver
