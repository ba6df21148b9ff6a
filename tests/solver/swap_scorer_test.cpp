// The search's running cost: after any swaps, tried or made, it equals the cost of the key
// scored from scratch, for divided and undivided texts.
#include "solver/random.h"
#include "solver/reading_cost.h"
#include "solver/swap_scorer.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* text = "I don't know what a man can do; a man, a plan, a canal: it's "
                             "the man who can, and the men who'll never know it.";

class RunningCost : public ::testing::TestWithParam<bool> {};

TEST_P(RunningCost, EqualsTheCostFromScratch) {
    const bool undivided = GetParam();
    const solver::LanguageModel& model = solver::LanguageModel::get();
    const solver::CipherLayout layout = solver::layoutCipher(text);
    auto fromScratch = [&](const solver::Key& key) {
        return undivided ? solver::runningCost(model, layout, key)
                         : solver::dividedCost(model, layout, key);
    };
    solver::Key key{};
    for (std::size_t c = 0; c < 26; ++c) {
        key[c] = static_cast<std::uint8_t>(c);
    }
    solver::SwapScorer scorer(model, layout, undivided);
    scorer.reset(key);
    ASSERT_EQ(scorer.cost(), fromScratch(key));
    solver::Random random(5);
    for (int step = 0; step < 400; ++step) {
        const int x = static_cast<int>(random.below(26));
        const int y = static_cast<int>(random.below(26));
        if (x == y) {
            continue;
        }
        solver::Key swapped = scorer.key();
        std::swap(swapped[static_cast<std::size_t>(x)], swapped[static_cast<std::size_t>(y)]);
        ASSERT_EQ(scorer.costAfterSwap(x, y), fromScratch(swapped)) << "step " << step;
        if (random.below(2) == 0) {
            scorer.acceptSwap();
            ASSERT_EQ(scorer.key(), swapped);
        }
        ASSERT_EQ(scorer.cost(), fromScratch(scorer.key())) << "step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Divisions, RunningCost, ::testing::Values(false, true));

TEST(WordPairs, AreWordsWithOnlySpacesBetween) {
    // "A MAN" twice, "MAN WHO" once; nothing pairs across punctuation or with a piece.
    const solver::CipherLayout layout = solver::layoutCipher("A MAN, A MAN\nWHO'S; IT'S A");
    std::vector<std::string> pairs;
    for (const solver::CipherPair& pair : layout.pairs) {
        std::string first;
        std::string second;
        for (const std::uint8_t c : layout.words[pair.first].letters) {
            first += static_cast<char>('A' + c);
        }
        for (const std::uint8_t c : layout.words[pair.second].letters) {
            second += static_cast<char>('A' + c);
        }
        pairs.push_back(first + " " + second + " " + std::to_string(pair.occurrences));
    }
    EXPECT_EQ(pairs, (std::vector<std::string>{"A MAN 2", "MAN WHO 1"}));
}

TEST(WordPairs, ACommonPairLowersTheCost) {
    const solver::LanguageModel& model = solver::LanguageModel::get();
    const std::uint8_t a[] = {0};
    const std::uint8_t man[] = {12, 0, 13};
    const std::uint8_t can[] = {2, 0, 13};
    EXPECT_GT(model.pairBonus(model.wordIndex(a, 1), model.wordIndex(man, 3)), 0);
    EXPECT_EQ(model.pairBonus(model.wordIndex(a, 1), model.wordIndex(can, 3)), 0);
    EXPECT_EQ(model.pairBonus(solver::notAWord, model.wordIndex(man, 3)), 0);
}

} // namespace
