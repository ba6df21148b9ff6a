// The cost of a divided reading kept up to date while the search swaps the plain letters of
// two cipher letters: only the words that hold one of the two letters, and the pairs of
// words they are in, are scored again.
#pragma once

#include "model/letters.h"
#include "solver/reading_cost.h"
#include "solver/swap_stamps.h"

#include <array>
#include <cstdint>
#include <vector>

namespace solver {

class WordScorer {
  public:
    WordScorer(const LanguageModel& model, const CipherLayout& layout);

    void reset(const Key& key);
    const Key& key() const { return key_; }
    int cost() const { return cost_; }
    // The cost the reading would have with the plain letters of x and y swapped.
    int costAfterSwap(int x, int y);
    // Makes the swap last given to costAfterSwap.
    void acceptSwap();

  private:
    WordReading wordReading(std::size_t word, const Key& key) const;
    int pairBonusChange(int x, int y);

    const LanguageModel& model_;
    const CipherLayout& layout_;
    Key key_{};
    int cost_ = 0;
    std::vector<WordReading> words_; // each distinct word under the key
    // For each cipher letter: the distinct words it is in, and the pairs of words it is in.
    std::array<std::vector<std::uint32_t>, model::alphabetSize> touchedWords_;
    std::array<std::vector<std::uint32_t>, model::alphabetSize> touchedPairs_;
    SwapStamps wordStamps_;
    SwapStamps pairStamps_;
    // The swap last tried: its letters, its new cost and the words' readings under it (valid
    // for the words stamped by wordStamps_).
    int triedX_ = 0;
    int triedY_ = 0;
    int triedCost_ = 0;
    std::vector<WordReading> triedReadings_;
    std::vector<std::uint32_t> triedWords_;
    mutable std::vector<std::uint8_t> plain_;
};

} // namespace solver
