// The climb by two swaps at once: from a key no single swap betters, it reaches a better key
// two swaps away (a cycle of three letters, or two swaps apart), and leaves a key alone
// when no two swaps better it.
#include "solver/hill_climb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int letters = 5;
using Order = std::array<int, letters>;

// Scores an order of five letters: `best` costs 0, `stuck` costs 5, and every other order
// costs 6, so that from `stuck` every single swap costs more.
class ToyScorer {
  public:
    ToyScorer(Order best, Order stuck) : best_(best), stuck_(stuck) {}
    void reset(const Order& key) {
        key_ = key;
        cost_ = costOf(key_);
    }
    const Order& key() const { return key_; }
    int cost() const { return cost_; }
    int costAfterSwap(int x, int y) {
        tried_ = key_;
        std::swap(tried_[static_cast<std::size_t>(x)], tried_[static_cast<std::size_t>(y)]);
        return costOf(tried_);
    }
    void acceptSwap() { reset(tried_); }

  private:
    int costOf(const Order& key) const {
        if (key == best_) {
            return 0;
        }
        return key == stuck_ ? 5 : 6;
    }

    Order best_;
    Order stuck_;
    Order key_{};
    Order tried_{};
    int cost_ = 0;
};

std::vector<std::pair<int, int>> allPairs() {
    std::vector<std::pair<int, int>> pairs;
    for (int x = 0; x < letters; ++x) {
        for (int y = x + 1; y < letters; ++y) {
            pairs.emplace_back(x, y);
        }
    }
    return pairs;
}

struct Case {
    const char* what;
    Order stuck;
    bool bettered;
};

class ClimbByTwoSwaps : public ::testing::TestWithParam<Case> {};

TEST_P(ClimbByTwoSwaps, ReachesTheKeyTwoSwapsAwayOrLeavesTheKey) {
    const Case& c = GetParam();
    Order best{};
    std::iota(best.begin(), best.end(), 0);
    ToyScorer scorer(best, c.stuck);
    scorer.reset(c.stuck);
    std::vector<std::pair<int, int>> pairs = allPairs();
    // No single swap betters the stuck key: a plain climb leaves it as it is.
    solver::Random random(1);
    solver::climb(scorer, pairs, random, [] { return false; });
    ASSERT_EQ(scorer.key(), c.stuck);
    const std::size_t everySwap = pairs.size();
    EXPECT_EQ(solver::climbByTwoSwaps(scorer, pairs, random, everySwap, [] { return false; }),
              c.bettered);
    EXPECT_EQ(scorer.key(), c.bettered ? best : c.stuck);
    EXPECT_EQ(scorer.cost(), c.bettered ? 0 : 5);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ClimbByTwoSwaps,
    ::testing::Values(Case{"a cycle of three letters", {1, 2, 0, 3, 4}, true},
                      Case{"two swaps apart", {1, 0, 3, 2, 4}, true},
                      Case{"a cycle of four letters, three swaps away", {1, 2, 3, 0, 4}, false}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name;
        for (const char c : std::string(info.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        }
        return name;
    });

} // namespace
