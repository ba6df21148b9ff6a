// The split scorer's kept costs: over random walks of swaps, tried, made and reset, on
// English and on random letters of every length from one letter up, each cost it gives
// equals the best split into words scored from scratch.
#include "solver/split_scorer.h"

#include "solver/random.h"
#include "solver/reading_cost.h"

#include "tests/solver/identity_key.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

// These 114 letters are read in a circle, so the walks of up to 120 letters wrap past the end and
// start again at "when".
constexpr const char* english = "whenthebellsrangoutoverthetownthechildrenranhomethroughthesnow"
                                "andnoneofthemlookedbackatthedarkhousesontheotherside";

// A text of `length` letters: a piece of the English one, or letters drawn at random.
std::string textOf(solver::Random& random, std::size_t length, bool randomLetters) {
    std::string text;
    const std::string source = english;
    // Drawn even when the letters are random and the offset goes unused. With offset 110 and
    // length 5 the English piece is "sidew", the last four letters and then the first.
    const std::size_t offset = random.below(static_cast<std::uint32_t>(source.size()));
    for (std::size_t i = 0; i < length; ++i) {
        text += randomLetters ? static_cast<char>('a' + random.below(26))
                              : source[(offset + i) % source.size()];
    }
    return text;
}

struct Case {
    const char* what;
    bool randomLetters;
    // Both bounds are included. The shortest must not exceed the longest, as their unsigned
    // difference would wrap round.
    std::size_t shortest;
    std::size_t longest;
};

class SplitScorerWalk : public ::testing::TestWithParam<Case> {};

TEST_P(SplitScorerWalk, EveryCostEqualsTheSplitFromScratch) {
    const Case& c = GetParam();
    const solver::LanguageModel& model = solver::LanguageModel::get();
    // The fixed seed repeats the same texts and swaps on each run, so a failing step can be
    // reached again.
    solver::Random random(17);
    constexpr int walks = 60;
    constexpr int steps = 150;
    for (int walk = 0; walk < walks; ++walk) {
        const std::size_t length =
            c.shortest + random.below(static_cast<std::uint32_t>(c.longest - c.shortest + 1));
        const std::string text = textOf(random, length, c.randomLetters);
        const solver::CipherLayout layout = solver::layoutCipher(text);
        auto fromScratch = [&](const solver::Key& key) {
            return solver::wordSplitCost(model, layout, key);
        };
        solver::Key key = solver_test::identityKey();
        // A key a few swaps from the text's own, so that the readings hold words.
        for (int s = 0; s < 2; ++s) {
            // Both draws may give the same letter, which leaves the key as it was.
            std::swap(key[random.below(26)], key[random.below(26)]);
        }
        solver::SplitScorer scorer(model, layout);
        scorer.reset(key);
        ASSERT_EQ(scorer.cost(), fromScratch(key)) << text;
        for (int step = 0; step < steps; ++step) {
            const int x = static_cast<int>(random.below(26));
            const int y = static_cast<int>(random.below(26));
            if (x == y) {
                continue;
            }
            // Copied from the scorer's key before the trial, so the expected key includes the
            // swaps accepted so far.
            solver::Key swapped = scorer.key();
            std::swap(swapped[static_cast<std::size_t>(x)], swapped[static_cast<std::size_t>(y)]);
            ASSERT_EQ(scorer.costAfterSwap(x, y), fromScratch(swapped)) << text << " step " << step;
            // Of the eight values, 0 to 2 make the swap, 3 resets to another key and 4 to 7 drop
            // the trial.
            const std::uint32_t what = random.below(8);
            if (what < 3) {
                // Takes no letters: it makes the swap last tried by costAfterSwap, so that call
                // must come first.
                scorer.acceptSwap();
                ASSERT_EQ(scorer.key(), swapped);
            } else if (what == 3) {
                solver::Key other = scorer.key();
                std::swap(other[random.below(26)], other[random.below(26)]);
                scorer.reset(other);
                ASSERT_EQ(scorer.key(), other);
            }
            // Checked after a dropped trial too, where a cost left over from the trial would show.
            ASSERT_EQ(scorer.cost(), fromScratch(scorer.key())) << text << " step " << step;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, SplitScorerWalk,
                         ::testing::Values(Case{"English of 1 to 5 letters", false, 1, 5},
                                           Case{"English of 20 to 120 letters", false, 20, 120},
                                           Case{"random letters of 1 to 60", true, 1, 60}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p != '\0'; ++p) {
                                 // Test names may hold only letters, digits and underscores, so
                                 // "random letters of 1 to 60" becomes
                                 // "random_letters_of_1_to_60". The cast matters because isalnum
                                 // is undefined for negative values.
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

} // namespace
