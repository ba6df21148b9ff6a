// The search's running costs: after any swaps, tried or made, each scorer's cost equals the
// cost of its key scored from scratch (by words, by the running-text letter sequences, by
// the split into words chosen by their costs, by the split that counts its pairs). And the word
// pairs that cost counts: which words pair, and how much a pair weighs against the words' own
// costs.
#include "solver/paired_split_scorer.h"
#include "solver/random.h"
#include "solver/reading_cost.h"
#include "solver/running_scorer.h"
#include "solver/split_scorer.h"
#include "solver/word_scorer.h"

#include "tests/solver/identity_key.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

constexpr const char* text = "I don't know what a man can do; a man, a plan, a canal: it's "
                             "the man who can, and the men who'll never know it.";

// Each scorer with the cost from scratch it keeps up to date.
struct ByWords {
    using Scorer = solver::WordScorer;
    static constexpr auto fromScratch = solver::dividedCost;
};
struct ByLetterSequences {
    using Scorer = solver::RunningScorer;
    static constexpr auto fromScratch = solver::runningCost;
};
struct BySplit {
    using Scorer = solver::SplitScorer;
    static constexpr auto fromScratch = solver::wordSplitCost;
};
struct BySplitWithItsPairs {
    using Scorer = solver::PairedSplitScorer;
    static constexpr auto fromScratch = solver::undividedCost;
};

template <typename Kind> class RunningCost : public ::testing::Test {};
using Kinds = ::testing::Types<ByWords, ByLetterSequences, BySplit, BySplitWithItsPairs>;
TYPED_TEST_SUITE(RunningCost, Kinds);

TYPED_TEST(RunningCost, EqualsTheCostFromScratch) {
    const solver::LanguageModel& model = solver::LanguageModel::get();
    const solver::CipherLayout layout = solver::layoutCipher(text);
    auto fromScratch = [&](const solver::Key& key) {
        return TypeParam::fromScratch(model, layout, key);
    };
    const solver::Key key = solver_test::identityKey();
    typename TypeParam::Scorer scorer(model, layout);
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

TEST(WordPairs, ACommonPairLowersTheCostAndARarePairRaisesIt) {
    const solver::LanguageModel& model = solver::LanguageModel::get();
    const std::uint8_t a[] = {0};
    const std::uint8_t man[] = {12, 0, 13};
    const std::uint8_t can[] = {2, 0, 13};
    // "saith", a listed word of the Bible's, is unknown to the pairs: after a known word it
    // costs what any word the pairs lack costs there, and the word after it is scored alone.
    const std::uint8_t saith[] = {18, 0, 8, 19, 7};
    const int aIndex = model.wordIndex(a, 1);
    EXPECT_GT(model.pairBonus(aIndex, model.wordIndex(man, 3)), 0);
    EXPECT_LT(model.pairBonus(aIndex, model.wordIndex(can, 3)), 0);
    EXPECT_LT(model.pairBonus(aIndex, model.wordIndex(saith, 5)), 0);
    EXPECT_EQ(model.pairBonus(aIndex, model.wordIndex(saith, 5)),
              model.pairBonus(aIndex, solver::notAWord));
    EXPECT_EQ(model.pairBonus(model.wordIndex(saith, 5), aIndex), 0);
    EXPECT_EQ(model.pairBonus(solver::notAWord, model.wordIndex(man, 3)), 0);
}

// How much a pair weighs against the words' own costs, by what it decides: the first table's
// pairs must be strong enough to win a letter for the right reading, the second's weak enough
// to leave a clearly better reading standing. Each case is a two-word text read by the
// identity key (its right reading) against the reading one swap of cipher letters away.
struct PairCase {
    const char* text;
    char x;
    char y;
};

std::ostream& operator<<(std::ostream& out, const PairCase& pairCase) {
    return out << '"' << pairCase.text << "\" against swapping " << pairCase.x << " and "
               << pairCase.y;
}

// A case's name for the test's: its text, '_' for the space.
std::string pairCaseName(const ::testing::TestParamInfo<PairCase>& info) {
    std::string name = info.param.text;
    name[name.find(' ')] = '_';
    return name;
}

// The divided costs of a case's right reading and its rival, with the words as written
// (one pair) or with a comma between them (the same words, no pair).
struct PairCosts {
    int right = 0;
    int rival = 0;
};

PairCosts pairCosts(const PairCase& pairCase, bool apart) {
    std::string text = pairCase.text;
    if (apart) {
        text.replace(text.find(' '), 1, ", ");
    }
    const solver::LanguageModel& model = solver::LanguageModel::get();
    const solver::CipherLayout layout = solver::layoutCipher(text);
    EXPECT_EQ(layout.pairs.size(), apart ? 0u : 1u) << text;
    const solver::Key right = solver_test::identityKey();
    solver::Key rival = right;
    std::swap(rival[static_cast<std::size_t>(pairCase.x - 'a')],
              rival[static_cast<std::size_t>(pairCase.y - 'a')]);
    return {solver::dividedCost(model, layout, right), solver::dividedCost(model, layout, rival)};
}

// The rival's words are commoner alone, so it wins with the words apart; the right reading's
// pair is common enough to win it back, though not by much.
class APairDecidesALetter : public ::testing::TestWithParam<PairCase> {};

TEST_P(APairDecidesALetter, ForTheRightReading) {
    const PairCosts apart = pairCosts(GetParam(), true);
    EXPECT_LT(apart.rival, apart.right);
    const PairCosts together = pairCosts(GetParam(), false);
    EXPECT_LT(together.right, together.rival);
}

INSTANTIATE_TEST_SUITE_P(Texts, APairDecidesALetter,
                         ::testing::Values(PairCase{"a small", 'h', 'm'},    // a shall
                                           PairCase{"the world", 'r', 'u'},  // the would
                                           PairCase{"the dust", 'd', 'j'},   // the just
                                           PairCase{"a maid", 'm', 's'},     // a said
                                           PairCase{"bell tolls", 'b', 'c'}, // cell tolls
                                           PairCase{"in fact", 'e', 't'}),   // in face
                         pairCaseName);

// The right reading's words are far commoner alone; the rival's pair is the likelier one and
// narrows the gap, but must not close it.
class APairDoesNotOverturn : public ::testing::TestWithParam<PairCase> {};

TEST_P(APairDoesNotOverturn, AClearlyBetterReading) {
    const PairCosts apart = pairCosts(GetParam(), true);
    const PairCosts together = pairCosts(GetParam(), false);
    EXPECT_LT(together.rival - together.right, apart.rival - apart.right);
    EXPECT_LT(together.right, together.rival);
}

INSTANTIATE_TEST_SUITE_P(Texts, APairDoesNotOverturn,
                         ::testing::Values(PairCase{"to say", 'p', 's'},   // to pay
                                           PairCase{"to come", 'm', 'p'},  // to cope
                                           PairCase{"to find", 'e', 'i'},  // to fend
                                           PairCase{"the man", 'm', 'p'}), // the pan
                         pairCaseName);

} // namespace
