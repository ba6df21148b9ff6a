// The scoring of readings: the right reading of a text costs less than every reading one
// swap of two plain letters away, divided and undivided.
#include "solver/cipher_layout.h"
#include "solver/reading_cost.h"

#include "tests/solver/identity_key.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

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

// The best split's cost is the sum of the costs of the words it chose, each the cheapest of
// its readings, and no split costs less. A word's readings: a listed word, a piece after an
// apostrophe (at most two letters, with its extra cost in running text) or an unknown word (spelled
// out, with its extra cost). Texts of one to four letters, stretches of no known word and made-up
// words (Carroll's) take every branch of the sum.
class SplitCost : public ::testing::TestWithParam<const char*> {};

int cheapestReading(const solver::LanguageModel& model, const std::uint8_t* letters, int length) {
    int cost = INT_MAX;
    const int word = model.wordCost(letters, length);
    if (word != solver::notAWord) {
        cost = word;
    }
    const int piece = length <= 2 ? model.pieceCost(letters, length) : solver::notAWord;
    if (piece != solver::notAWord) {
        cost = std::min(cost, piece + solver::pieceInRunningTextCost);
    }
    if (length <= solver::longestUnknownWord) {
        cost = std::min(cost, model.spelledCost(letters, length) + solver::unknownWordCost);
    }
    return cost;
}

TEST_P(SplitCost, IsTheSumOfItsWordsCosts) {
    const solver::LanguageModel& model = solver::LanguageModel::get();
    std::vector<std::uint8_t> plain;
    for (const char* c = GetParam(); *c != '\0'; ++c) {
        plain.push_back(static_cast<std::uint8_t>(*c - 'a'));
    }
    std::vector<int> starts;
    const int cost = solver::bestSplitCost(model, plain, &starts);
    ASSERT_FALSE(starts.empty());
    int sum = 0;
    for (std::size_t w = 0; w < starts.size(); ++w) {
        const int end = w + 1 < starts.size() ? starts[w + 1] : static_cast<int>(plain.size());
        const int length = end - starts[w];
        ASSERT_GT(length, 0);
        const int reading = cheapestReading(model, plain.data() + starts[w], length);
        ASSERT_NE(reading, INT_MAX) << "a word of " << length << " letters";
        sum += reading;
    }
    EXPECT_EQ(cost, sum);
    // No split costs less: every split, word by word, from the end of the text back.
    std::vector<int> cheapestFrom(plain.size() + 1, INT_MAX);
    cheapestFrom[plain.size()] = 0;
    for (int start = static_cast<int>(plain.size()) - 1; start >= 0; --start) {
        for (int end = start + 1;
             end <= static_cast<int>(plain.size()) && end - start <= solver::longestKnownWord;
             ++end) {
            const int word = cheapestReading(model, plain.data() + start, end - start);
            const int rest = cheapestFrom[static_cast<std::size_t>(end)];
            if (word != INT_MAX && rest != INT_MAX) {
                cheapestFrom[static_cast<std::size_t>(start)] =
                    std::min(cheapestFrom[static_cast<std::size_t>(start)], word + rest);
            }
        }
    }
    EXPECT_EQ(cost, cheapestFrom[0]);
}

INSTANTIATE_TEST_SUITE_P(Texts, SplitCost,
                         ::testing::Values("a", "q", "ab", "xq", "qzx", "zqxj", "s", "ll",
                                           "xqzvjkwpqxzjvkqw", "thexqzvjkwpcatsatonthemat",
                                           "itwasthebestoftimesqjzxvtheworstoftimes",
                                           "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz",
                                           "twasbrilligandtheslithytovesdidgyreandgimble",
                                           "thevorpalbladewentsnickersnack", "frabjous", "slithy",
                                           "borogoves", "zzyzx"));

// The split that counts its pairs costs the least of every split's word costs less the
// bonuses of its pairs of words, each word by its listed index (notAWord for one the list
// lacks); the words it gives cost that much. Every split of each text is tried.
class PairedSplit : public ::testing::TestWithParam<const char*> {};

std::vector<std::uint8_t> lettersOf(const char* text) {
    std::vector<std::uint8_t> plain;
    for (const char* c = text; *c != '\0'; ++c) {
        plain.push_back(static_cast<std::uint8_t>(*c - 'a'));
    }
    return plain;
}

// The cheapest of the splits of plain from `start` on, after a word of listed index
// `before` (notAWord at the text's start).
int cheapestPairedFrom(const solver::LanguageModel& model, const std::vector<std::uint8_t>& plain,
                       int start, int before) {
    const int n = static_cast<int>(plain.size());
    if (start == n) {
        return 0;
    }
    int cheapest = INT_MAX;
    for (int end = start + 1; end <= n && end - start <= solver::longestKnownWord; ++end) {
        const int word = cheapestReading(model, plain.data() + start, end - start);
        if (word == INT_MAX) {
            continue;
        }
        const int index = model.wordIndex(plain.data() + start, end - start);
        const int rest = cheapestPairedFrom(model, plain, end, index);
        if (rest != INT_MAX) {
            cheapest = std::min(cheapest, word - model.pairBonus(before, index) + rest);
        }
    }
    return cheapest;
}

TEST_P(PairedSplit, IsTheCheapestSplitWithItsPairs) {
    const solver::LanguageModel& model = solver::LanguageModel::get();
    const std::vector<std::uint8_t> plain = lettersOf(GetParam());
    std::vector<int> starts;
    const int cost = solver::pairedSplitCost(model, plain, &starts);
    EXPECT_EQ(cost, cheapestPairedFrom(model, plain, 0, solver::notAWord));
    ASSERT_FALSE(starts.empty());
    ASSERT_EQ(starts.front(), 0);
    int sum = 0;
    int before = solver::notAWord;
    for (std::size_t w = 0; w < starts.size(); ++w) {
        const int end = w + 1 < starts.size() ? starts[w + 1] : static_cast<int>(plain.size());
        const int length = end - starts[w];
        ASSERT_GT(length, 0);
        const int index = model.wordIndex(plain.data() + starts[w], length);
        sum += cheapestReading(model, plain.data() + starts[w], length) -
               model.pairBonus(before, index);
        before = index;
    }
    EXPECT_EQ(cost, sum);
}

INSTANTIATE_TEST_SUITE_P(Texts, PairedSplit,
                         ::testing::Values("a", "q", "s", "ll", "zzyzx", "itwasthebestoftimes",
                                           "wouldbetheverything", "thexqzvjkwpcatsat",
                                           "twasbrilligandthe", "ofthemanyandthefew",
                                           // where a dearer split of the letters before a
                                           // place goes on with a better pair
                                           "hersbutherlove", "nastospendthat", "esentincomewas"));

// A common pair decides the split where the words' costs alone choose another: "would be
// the very thing", which the split by word costs reads "would beth everything".
TEST(PairedSplit, APairCanDecideTheSplit) {
    const solver::LanguageModel& model = solver::LanguageModel::get();
    const std::vector<std::uint8_t> plain = lettersOf("wouldbetheverything");
    std::vector<int> byWords;
    solver::bestSplitCost(model, plain, &byWords);
    EXPECT_EQ(byWords, (std::vector<int>{0, 5, 9}));
    std::vector<int> paired;
    const int cost = solver::pairedSplitCost(model, plain, &paired);
    EXPECT_EQ(paired, (std::vector<int>{0, 5, 7, 10, 14}));
    const solver::CipherLayout layout = solver::layoutCipher("wouldbetheverything");
    EXPECT_EQ(solver::undividedCost(model, layout, identityKey()), cost);
    EXPECT_LT(cost, solver::wordSplitCost(model, layout, identityKey()));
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
