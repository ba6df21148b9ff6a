// The last climbs of an undivided text: the keys come back scored by the best split into
// words, cheapest first; cut short, the outcome says so whatever the search had said. The
// keys that climb again are the search's first and the others best by the split.
#include "solver/split_polish.h"

#include "solver/cipher_layout.h"
#include "solver/random.h"
#include "solver/reading_cost.h"

#include "tests/solver/identity_key.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <string>

namespace {

// "It was the best of times" without divisions, its own plain text.
constexpr const char* text = "itwasthebestoftimesitwastheworstoftimes";

using solver_test::identityKey;

std::string readingUnder(const solver::CipherLayout& layout, const solver::Key& key) {
    std::string reading;
    for (const std::uint8_t letter : layout.letters) {
        reading += static_cast<char>('a' + key[letter]);
    }
    return reading;
}

// The keys as the polish leaves them, from the search's keys given, with every pair of the
// letters the setup leaves free to swap.
std::vector<solver::LocalBest> polished(const solver::SearchSetup& setup,
                                        std::vector<solver::LocalBest> keys) {
    std::vector<std::pair<int, int>> pairs = solver::movablePairs(*setup.layout, setup.fixed);
    solver::Outcome outcome = solver::Outcome::Solved;
    solver::polishBySplit(setup, pairs, keys, outcome);
    return keys;
}

struct Case {
    const char* what;
    bool cancelled;
    bool timeUp;
    solver::Outcome before;
    solver::Outcome after;
};

class SplitPolish : public ::testing::TestWithParam<Case> {};

TEST_P(SplitPolish, ScoresBySplitAndSaysWhenCutShort) {
    const Case& c = GetParam();
    const solver::CipherLayout layout = solver::layoutCipher(text);
    std::atomic<bool> cancel{c.cancelled};
    solver::SearchSetup setup;
    setup.layout = &layout;
    setup.undivided = true;
    setup.fixed.fill(solver::freeLetter);
    setup.cancel = &cancel;
    if (c.timeUp) {
        setup.deadline = std::chrono::steady_clock::now() - std::chrono::milliseconds(1);
    }
    solver::Key swapped = identityKey();
    std::swap(swapped[0], swapped[4]); // a and e
    std::vector<solver::LocalBest> keys{{0, identityKey()}, {1, swapped}};
    std::vector<std::pair<int, int>> pairs = solver::movablePairs(layout, setup.fixed);
    solver::Outcome outcome = c.before;
    solver::polishBySplit(setup, pairs, keys, outcome);
    EXPECT_EQ(outcome, c.after) << c.what;

    const solver::LanguageModel& model = solver::LanguageModel::get();
    ASSERT_FALSE(keys.empty());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i].cost, solver::undividedCost(model, layout, keys[i].key)) << c.what;
        if (i > 0) {
            EXPECT_LE(keys[i - 1].cost, keys[i].cost) << c.what;
        }
    }
    EXPECT_TRUE(solver::sameReading(layout, keys.front().key, identityKey())) << c.what;
}

using solver::Outcome;
INSTANTIATE_TEST_SUITE_P(
    Ends, SplitPolish,
    ::testing::Values(
        Case{"climbs to their end", false, false, Outcome::Solved, Outcome::Solved},
        Case{"unconfirmed, to their end", false, false, Outcome::Unconfirmed, Outcome::Unconfirmed},
        Case{"out of time", false, true, Outcome::Solved, Outcome::TimeUp},
        Case{"out of time, unconfirmed", false, true, Outcome::Unconfirmed, Outcome::TimeUp},
        Case{"cancelled", true, false, Outcome::Solved, Outcome::Cancelled},
        Case{"cancelled after the search's time ran out", true, true, Outcome::TimeUp,
             Outcome::TimeUp}));

// A short text's search may end far from the true key, at a key the climbs and kicks do not
// leave: the polish anneals its best keys by the split, which reads the text right again.
TEST(SplitPolish, AShortTextsKeyThatTheClimbsKeepIsAnnealedToTheTruth) {
    const solver::CipherLayout layout = solver::layoutCipher(text);
    ASSERT_LT(layout.letters.size(), solver::annealedBelowLetters);
    solver::SearchSetup setup;
    setup.layout = &layout;
    setup.undivided = true;
    setup.fixed.fill(solver::freeLetter);
    // The true key with t and l, b and c, and o and v swapped: without the anneal the
    // polish stops at "itjustberestoftimesitjustbejoystoftimes".
    solver::Key stuck = identityKey();
    for (const auto& [x, y] : {std::pair{'t', 'l'}, std::pair{'b', 'c'}, std::pair{'o', 'v'}}) {
        std::swap(stuck[static_cast<std::size_t>(x - 'a')],
                  stuck[static_cast<std::size_t>(y - 'a')]);
    }
    const std::vector<solver::LocalBest> keys = polished(setup, {{0, stuck}});
    ASSERT_FALSE(keys.empty());
    EXPECT_TRUE(solver::sameReading(layout, keys.front().key, identityKey()))
        << readingUnder(layout, keys.front().key);
}

// The split chosen by its words' costs scores "would be the jerk thing" better than "would
// be the very thing" (which it splits "would beth everything"); the split that counts its
// pairs ranks the true reading first, and the keys come back with its costs.
TEST(SplitPolish, RanksTheKeysByTheSplitThatCountsItsPairs) {
    // Austen's: long enough that neither the readings built word by word nor the anneals
    // of short texts take part.
    const solver::CipherLayout layout =
        solver::layoutCipher("itdoesbothmasterandmanbeinginmourningassistedtheidea"
                             "alowphaetonwithanicelittlepairofponieswouldbetheverything");
    ASSERT_GE(layout.letters.size(), solver::annealedBelowLetters);
    const solver::LanguageModel& model = solver::LanguageModel::get();
    solver::Key jerk = identityKey();
    std::swap(jerk[static_cast<std::size_t>('v' - 'a')], jerk[static_cast<std::size_t>('j' - 'a')]);
    std::swap(jerk[static_cast<std::size_t>('y' - 'a')], jerk[static_cast<std::size_t>('k' - 'a')]);
    const int jerkByWords = solver::wordSplitCost(model, layout, jerk);
    const int trueByWords = solver::wordSplitCost(model, layout, identityKey());
    ASSERT_LT(jerkByWords, trueByWords);
    ASSERT_LT(solver::undividedCost(model, layout, identityKey()),
              solver::undividedCost(model, layout, jerk));
    // Every letter but v and y fixed: the climbs may read them as any letter the text lacks.
    solver::SearchSetup setup;
    setup.layout = &layout;
    setup.undivided = true;
    setup.fixed.fill(solver::freeLetter);
    for (const char c : std::string("abcdefghilmnoprstuw")) {
        setup.fixed[static_cast<std::size_t>(c - 'a')] = c - 'a';
    }
    const std::vector<solver::LocalBest> keys =
        polished(setup, {{jerkByWords, jerk}, {trueByWords, identityKey()}});
    ASSERT_FALSE(keys.empty());
    EXPECT_TRUE(solver::sameReading(layout, keys.front().key, identityKey()))
        << readingUnder(layout, keys.front().key);
    for (const solver::LocalBest& key : keys) {
        EXPECT_EQ(key.cost, solver::undividedCost(model, layout, key.key));
    }
}

// A text of 60 to 99 letters, whose search seldom ends far from the true key, is also read
// word by word when the best key after its climbs reads a word the list lacks: from a key
// that reads it as nonsense (every letter read as the next), the polish reads it right.
TEST(SplitPolish, ALongerTextReadAsUnlistedWordsIsAlsoReadWordByWord) {
    // Sun Tzu's.
    const solver::CipherLayout layout =
        solver::layoutCipher("whentheenemyisateasebeabletowearyhimwhenwellfedtostarvehimwhen");
    ASSERT_GE(layout.letters.size(), solver::beamBelowLetters);
    ASSERT_LT(layout.letters.size(), solver::doubtfulBeamBelowLetters);
    solver::SearchSetup setup;
    setup.layout = &layout;
    setup.undivided = true;
    setup.fixed.fill(solver::freeLetter);
    solver::Key shifted{};
    for (std::size_t c = 0; c < shifted.size(); ++c) {
        shifted[c] = static_cast<std::uint8_t>((c + 1) % shifted.size());
    }
    const std::vector<solver::LocalBest> keys = polished(setup, {{0, shifted}});
    ASSERT_FALSE(keys.empty());
    EXPECT_TRUE(solver::sameReading(layout, keys.front().key, identityKey()))
        << readingUnder(layout, keys.front().key);
}

// The keys that climb again: the search's first few, and for a short text, of the others,
// those the split scores best, as many as its length allows; a long text climbs only its
// first.
struct ClimbCase {
    const char* what;
    int repeats; // copies of the text, one after another
};

class KeysToClimb : public ::testing::TestWithParam<ClimbCase> {};

TEST_P(KeysToClimb, AreTheFirstAndTheBestBySplit) {
    const ClimbCase& c = GetParam();
    std::string repeated;
    for (int r = 0; r < c.repeats; ++r) {
        repeated += text;
    }
    const solver::CipherLayout layout = solver::layoutCipher(repeated);
    const solver::LanguageModel& model = solver::LanguageModel::get();
    // Keys shuffled at random, the right one far down the search's order.
    constexpr std::size_t keyCount = 60;
    constexpr std::size_t rightAt = 50;
    solver::Random random(7);
    std::vector<solver::LocalBest> keys;
    for (std::size_t i = 0; i < keyCount; ++i) {
        solver::Key key = identityKey();
        for (std::size_t j = key.size(); j > 1; --j) {
            std::swap(key[j - 1], key[random.below(static_cast<std::uint32_t>(j))]);
        }
        keys.push_back({static_cast<int>(i), i == rightAt ? identityKey() : key});
    }
    const std::vector<bool> climbed = solver::keysToClimb(layout, keys);
    ASSERT_EQ(climbed.size(), keys.size());

    const std::size_t letters = layout.letters.size();
    const bool full = letters <= solver::fullPolishLetters;
    const std::size_t first = full ? solver::splitClimbs : 1;
    const std::size_t ranked =
        letters < solver::rankedBelowLetters
            ? std::min(solver::splitRankedClimbs, solver::splitRankedLetters / letters)
            : 0;
    ASSERT_LT(first + ranked, keyCount) << c.what << ": some key must stay as it is";
    for (std::size_t i = 0; i < first; ++i) {
        EXPECT_TRUE(climbed[i]) << c.what << ": key " << i;
    }
    EXPECT_EQ(std::count(climbed.begin(), climbed.end(), true),
              static_cast<std::ptrdiff_t>(first + ranked))
        << c.what;
    EXPECT_EQ(climbed[rightAt], ranked > 0) << c.what;
    // No key left as it is scores better by the split than one climbed after the first.
    int worstClimbed = INT_MIN;
    int bestLeft = INT_MAX;
    for (std::size_t i = first; i < keys.size(); ++i) {
        const int cost = solver::wordSplitCost(model, layout, keys[i].key);
        if (climbed[i]) {
            worstClimbed = std::max(worstClimbed, cost);
        } else {
            bestLeft = std::min(bestLeft, cost);
        }
    }
    if (ranked > 0) {
        EXPECT_LE(worstClimbed, bestLeft) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, KeysToClimb,
                         ::testing::Values(ClimbCase{"a short text", 1},
                                           ClimbCase{"a text of 78 letters", 2},
                                           ClimbCase{"a text of 117 letters", 3},
                                           ClimbCase{"a text over the full polish's length", 8}));

} // namespace
