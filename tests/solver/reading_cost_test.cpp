// The scoring of readings: the right reading of a text costs less than every reading one
// swap of two plain letters away, divided and undivided.
#include "solver/cipher_layout.h"
#include "solver/reading_cost.h"

#include "tests/solver/identity_key.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// With the identity key the "cipher" text is its own plain text: every swap of two letters
// of the text is a near miss.
using solver_test::identityKey;

struct Case {
    const char* text;
    bool undivided;
};

class RightReading : public ::testing::TestWithParam<Case> {};

TEST_P(RightReading, CostsLessThanEveryNearMiss) {
    const solver::LanguageModel& model = solver::LanguageModel::get();
    const solver::CipherLayout layout = solver::layoutCipher(GetParam().text);
    auto cost = [&](const solver::Key& key) {
        return GetParam().undivided ? solver::undividedCost(model, layout, key)
                                    : solver::dividedCost(model, layout, key);
    };
    const solver::Key right = identityKey();
    const int rightCost = cost(right);
    for (std::size_t x = 0; x < 26; ++x) {
        for (std::size_t y = x + 1; y < 26; ++y) {
            if (!layout.present[x] && !layout.present[y]) {
                continue;
            }
            solver::Key near = right;
            std::swap(near[x], near[y]);
            EXPECT_LT(rightCost, cost(near)) << "swapping " << static_cast<char>('a' + x) << " and "
                                             << static_cast<char>('a' + y);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RightReading,
    ::testing::Values(
        Case{"it's a truth universally acknowledged that a single man in possession of a good "
             "fortune must be in want of a wife.",
             false},
        Case{"i don't think we've ever met; it's a lovely day, isn't it? you'll never know what "
             "we're "
             "missing, and i'd say that's a shame.",
             false},
        Case{"four score and seven years ago our fathers brought forth on this continent a new "
             "nation, conceived in liberty, and dedicated to the proposition that all men are "
             "created equal.",
             false},
        // Words of written English that subtitles say seldom or never (windlass, zeal),
        // against a respelling and a commoner spoken word.
        Case{"opposite the mouth of the works, on the further side of the wide wooden hearth, "
             "was the windlass.",
             false},
        Case{"as it was, he did nothing with much zeal, but sport; and his time was otherwise "
             "trifled away, without benefit from books or anything else.",
             false},
        Case{"itisatruthuniversallyacknowledgedthatasinglemaninpossessionofagoodfortune", true},
        Case{"fourscoreandsevenyearsagoourfathersbroughtforthonthiscontinentanewnationconceived"
             "inlibertyanddedicatedtothepropositionthatallmenarecreatedequal",
             true}));

TEST(BestSplit, FindsTheWordsOfUndividedText) {
    const solver::LanguageModel& model = solver::LanguageModel::get();
    const std::string text = "itwasthebestoftimes";
    std::vector<std::uint8_t> plain;
    for (const char c : text) {
        plain.push_back(static_cast<std::uint8_t>(c - 'a'));
    }
    std::vector<int> starts;
    solver::bestSplitCost(model, plain, &starts);
    EXPECT_EQ(starts, (std::vector<int>{0, 2, 5, 8, 12, 14}));
}

TEST(WordCost, KnownWordsAndPiecesBeatTheirSpelling) {
    const solver::LanguageModel& model = solver::LanguageModel::get();
    const std::uint8_t the[] = {19, 7, 4};
    const std::uint8_t s[] = {18};
    EXPECT_NE(model.wordCost(the, 3), solver::notAWord);
    EXPECT_LT(solver::plainWordCost(model, the, 3, false),
              model.spelledCost(the, 3) + solver::unknownWordCost);
    // "s" is a piece after an apostrophe, not a word standing alone.
    EXPECT_EQ(model.wordCost(s, 1), solver::notAWord);
    EXPECT_NE(model.pieceCost(s, 1), solver::notAWord);
}

// The endings after an apostrophe read as pieces cost what the model says of them, far less
// than spelling them out as unknown words.
TEST(WordCost, PiecesAfterAnApostropheCostLessThanTheirSpelling) {
    const solver::LanguageModel& model = solver::LanguageModel::get();
    for (const std::string piece : {"s", "t", "ll", "ve", "re", "d", "m"}) {
        std::vector<std::uint8_t> letters;
        for (const char c : piece) {
            letters.push_back(static_cast<std::uint8_t>(c - 'a'));
        }
        const int length = static_cast<int>(letters.size());
        const int spelled = model.spelledCost(letters.data(), length) + solver::unknownWordCost;
        const solver::WordReading reading = solver::readWord(model, letters.data(), length, true);
        EXPECT_LT(reading.cost, spelled) << piece;
        EXPECT_EQ(reading.cost, model.pieceCost(letters.data(), length)) << piece;
        EXPECT_EQ(reading.index, solver::notAWord) << piece;
    }
}

} // namespace
