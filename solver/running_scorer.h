// The cost of an undivided reading kept up to date while the search swaps the plain letters
// of two cipher letters: only the windows of four letters that hold one of the two letters
// are scored again by the running-text letter sequences, against their costs kept.
#pragma once

#include "model/letters.h"
#include "solver/reading_cost.h"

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
    // A window that holds a cipher letter, and what one step of that letter's plain letter
    // moves the window's place in the costs' table by.
    struct Touch {
        std::uint32_t end = 0;
        std::int32_t weight = 0;
    };

    const LanguageModel& model_;
    const CipherLayout& layout_;
    Key key_{};
    int cost_ = 0;
    // For each cipher letter: the windows it is in.
    std::array<std::vector<Touch>, model::alphabetSize> touched_;
    // The cipher letters of the window that ends at each letter (from the fourth letter on),
    // a byte each, the first letter in the highest byte.
    std::vector<std::uint32_t> windowLetters_;
    // Under the key, the place in the costs' table of the window that ends at each letter and
    // its cost; the same under the swap last tried for the windows it touches, the first
    // triedCount_ of tried_ (each window at most once).
    std::vector<std::uint32_t> places_;
    std::vector<int> windows_;
    std::vector<std::uint32_t> triedPlaces_;
    std::vector<int> triedWindows_;
    std::vector<std::uint32_t> tried_;
    std::size_t triedCount_ = 0;
    int triedX_ = 0;
    int triedY_ = 0;
    int triedCost_ = 0;
};

} // namespace solver
