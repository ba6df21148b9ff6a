// The cost of a reading kept up to date while the search swaps the plain letters of two
// cipher letters: only the words (divided text) or the letter windows (undivided text) that
// hold one of the two letters are scored again.
#pragma once

#include "solver/reading_cost.h"

#include <array>
#include <cstdint>
#include <vector>

namespace solver {

class SwapScorer {
  public:
    // undivided: score by the running-text letter sequences instead of by words.
    SwapScorer(const LanguageModel& model, const CipherLayout& layout, bool undivided);

    void reset(const Key& key);
    const Key& key() const { return key_; }
    int cost() const { return cost_; }
    // The cost the reading would have with the plain letters of x and y swapped.
    int costAfterSwap(int x, int y);
    // Makes the swap last given to costAfterSwap.
    void acceptSwap();

  private:
    WordReading wordReading(std::size_t word, const Key& key) const;
    int windowCost(std::size_t end, const Key& key) const;

    const LanguageModel& model_;
    const CipherLayout& layout_;
    bool undivided_;
    Key key_{};
    int cost_ = 0;
    std::vector<WordReading> words_; // each distinct word under the key
    // For each cipher letter: the distinct words (divided) or window ends (undivided) it is
    // in, and the pairs of words it is in (divided).
    std::array<std::vector<std::uint32_t>, 26> touched_;
    std::array<std::vector<std::uint32_t>, 26> touchedPairs_;
    std::vector<std::uint32_t> stamp_;
    std::vector<std::uint32_t> pairStamp_;
    std::uint32_t stampNow_ = 0;
    // The swap last tried: its letters, its new cost and the words' readings under it (valid
    // where stamp_ holds stampNow_).
    int triedX_ = 0;
    int triedY_ = 0;
    int triedCost_ = 0;
    std::vector<WordReading> triedReadings_;
    std::vector<std::uint32_t> triedWords_;
    mutable std::vector<std::uint8_t> plain_;
};

} // namespace solver
