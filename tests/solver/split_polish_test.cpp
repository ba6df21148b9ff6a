// The last climbs of an undivided text: the keys come back scored by the best split into
// words, cheapest first; cut short, the outcome says so whatever the search had said.
#include "solver/split_polish.h"

#include "solver/cipher_layout.h"
#include "solver/reading_cost.h"

#include "tests/solver/identity_key.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

// "It was the best of times" without divisions, its own plain text.
constexpr const char* text = "itwasthebestoftimesitwastheworstoftimes";

using solver_test::identityKey;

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

} // namespace
