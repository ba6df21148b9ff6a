// The cost of an undivided reading split into words counting the pairs of its words
// (undividedCost), worked out again from the whole text for every swap a climb tries: many
// times slower than SplitScorer, whose split is chosen by its words' costs alone, so it
// serves only the last climbs of a short text. It has the scorers' reset(key), key(),
// costAfterSwap(x, y), acceptSwap() and cost().
#pragma once

#include "solver/reading_cost.h"

namespace solver {

class PairedSplitScorer {
  public:
    PairedSplitScorer(const LanguageModel& model, const CipherLayout& layout)
        : model_(model), layout_(layout) {}

    void reset(const Key& key);
    const Key& key() const { return key_; }
    int cost() const { return cost_; }
    // The cost the reading would have with the plain letters of x and y swapped.
    int costAfterSwap(int x, int y);
    // Makes the swap last given to costAfterSwap.
    void acceptSwap();

  private:
    const LanguageModel& model_;
    const CipherLayout& layout_;
    Key key_{};
    int cost_ = 0;
    Key tried_{};
    int triedCost_ = 0;
};

} // namespace solver
