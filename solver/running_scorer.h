// The cost of an undivided reading kept up to date while the search swaps the plain letters
// of two cipher letters: only the windows of four letters that hold one of the two letters
// are scored again by the running-text letter sequences, against their costs kept.
#pragma once

#include "model/letters.h"
#include "solver/reading_cost.h"
#include "solver/swap_stamps.h"

#include <array>
#include <cstdint>
#include <vector>

namespace solver {

class RunningScorer {
  public:
    RunningScorer(const LanguageModel& model, const CipherLayout& layout);

    void reset(const Key& key);
    const Key& key() const { return key_; }
    int cost() const { return cost_; }
    // The cost the reading would have with the plain letters of x and y swapped.
    int costAfterSwap(int x, int y);
    // Makes the swap last given to costAfterSwap.
    void acceptSwap();

  private:
    int windowCost(std::size_t end, const Key& key) const;

    const LanguageModel& model_;
    const CipherLayout& layout_;
    Key key_{};
    int cost_ = 0;
    // For each cipher letter: the ends of the windows it is in.
    std::array<std::vector<std::uint32_t>, model::alphabetSize> touchedWindows_;
    SwapStamps windowStamps_;
    // The cost of the window that ends at each letter under the key (from the fourth letter
    // on), and under the swap last tried for the windows it touches, listed in tried_.
    std::vector<int> windows_;
    std::vector<int> triedWindows_;
    std::vector<std::uint32_t> tried_;
    int triedX_ = 0;
    int triedY_ = 0;
    int triedCost_ = 0;
};

} // namespace solver
