// The quick cost of an undivided reading (wordSplitCost), split into words by their costs,
// kept up to date while a climb swaps the plain letters of two cipher letters. The split's
// inputs are kept for every place of the text: the letter costs of words spelled out (which
// depend only on the few letters before each place), and the listed words and pieces that
// start at each place with how many letters looking them up read. A swap looks up again
// only what reads one of the letters it changes, then splits the text again from those
// kept costs, which takes no look-up at all; the pairs of words of the split are then
// scored again. The costs equal wordSplitCost's.
#pragma once

#include "model/letters.h"
#include "solver/reading_cost.h"
#include "solver/swap_stamps.h"

#include <array>
#include <cstdint>
#include <vector>

namespace solver {

class SplitScorer {
  public:
    SplitScorer(const LanguageModel& model, const CipherLayout& layout);

    void reset(const Key& key);
    const Key& key() const { return key_; }
    int cost() const { return cost_; }
    // The cost the reading would have with the plain letters of x and y swapped.
    int costAfterSwap(int x, int y);
    // Makes the swap last given to costAfterSwap.
    void acceptSwap();

  private:
    // The listed words and pieces from one place: a word of each length's cost (noWord when
    // there is none), and how many letters from the place the look-ups read.
    static constexpr int rowWidth = longestKnownWord + 1;
    static constexpr int noWord = 1 << 28;

    void scoreLetterCosts(std::size_t place);
    void scoreHeads(std::size_t start);
    // Looks up the words from start again when the first `kept` letters from it are as
    // they were (0: all of them).
    void lookUpWords(std::size_t start, int kept);
    int bestSplit(std::size_t from, std::vector<int>& best, std::vector<int>& wordFrom);
    int pairBonuses(const std::vector<int>& wordFrom);
    int memoPairBonus(std::size_t end, int first, int second);
    void undoTried();

    const LanguageModel& model_;
    const CipherLayout& layout_;
    std::size_t size_ = 0;
    Key key_{};
    int cost_ = 0;
    std::vector<std::uint8_t> plain_; // the letters under the key (or the tried swap)
    // For each cipher letter: its places in the text.
    std::array<std::vector<std::uint32_t>, model::alphabetSize> places_;
    // At place k (3 to size_): the cost of the letter at k after the three before it within
    // a word (0 at size_), and of a word's end after the three letters before k.
    std::vector<int> inner_;
    std::vector<int> ends_;
    // From start s: the spelled cost (unknownWordCost included) of a word of one letter and
    // of two, and of the first three letters of a longer word.
    std::vector<int> head1_;
    std::vector<int> head2_;
    std::vector<int> head3_;
    std::vector<int> listed_;        // rowWidth per start: the cost of the listed word by length
    std::vector<int> listedIndex_;   // the same: the listed word's index, or notAWord
    std::vector<int> read_;          // letters the listed words' look-ups from each start read
    std::vector<int> reach_;         // letters all the look-ups from each start read
    std::vector<int> longestListed_; // the longest listed word from each start (0: none)
    // The split's work under the key: the best cost of the letters before each place.
    std::vector<int> best_;
    std::vector<int> triedBest_; // the same under the tried swap
    // Where the last word of the best split of the letters before each place starts.
    std::vector<int> wordFrom_;
    std::vector<int> triedWordFrom_; // the same under the tried swap
    // At each place: the last pair of words (by listed index) whose first word ended there
    // in a split, and its bonus. A pair with no listed first word has none.
    struct PairMemo {
        int first = notAWord;
        int second = notAWord;
        int bonus = 0;
    };
    std::vector<PairMemo> pairMemo_;

    // The tried swap, undone unless accepted: its letters, its cost, and the values it
    // changed (where and what they were), so that the next swap starts from the key's.
    struct Saved {
        int* where;
        int was;
    };
    bool tried_ = false;
    int triedX_ = 0;
    int triedY_ = 0;
    int triedCost_ = 0;
    std::vector<std::uint32_t> changed_; // the places whose letters the swap changes
    std::vector<Saved> saved_;
    SwapStamps placeStamps_;
    SwapStamps startStamps_;
    SwapStamps lookUpStamps_;
};

} // namespace solver
