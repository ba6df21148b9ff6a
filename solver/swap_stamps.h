// Marks for the items (words, pairs, letter windows) a tried swap touches, so that each is
// scored once per swap: a new swap clears every mark at once by moving to the next stamp.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace solver {

class SwapStamps {
  public:
    void resize(std::size_t items) { stamps_.assign(items, 0); }
    // Clears every mark.
    void nextSwap() {
        if (++now_ == 0) {
            std::fill(stamps_.begin(), stamps_.end(), 0);
            now_ = 1;
        }
    }
    // Marks the item; false when it was marked already.
    bool mark(std::uint32_t item) {
        if (stamps_[item] == now_) {
            return false;
        }
        stamps_[item] = now_;
        return true;
    }
    bool marked(std::uint32_t item) const { return stamps_[item] == now_; }

  private:
    std::vector<std::uint32_t> stamps_;
    std::uint32_t now_ = 0;
};

} // namespace solver
