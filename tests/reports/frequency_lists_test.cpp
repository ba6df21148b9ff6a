// The frequency lists on the in-memory display: layout, figures, ranking and the empty list.
#include "platform/video.h"
#include "screen/screen.h"
#include "tests/reports/statistics_from_text.h"
#include "tests/support/screen_probe.h"
#include "tests/support/scripted_keys.h"
#include "workbench/reports/frequency_lists.h"
#include "workbench/reports/percent_format.h"

#include <climits>
#include <string>
#include <vector>

namespace {

using testing_support::attrAt;
using testing_support::charAt;
using testing_support::rowText;
using testing_support::trimmedRow;

// One standard letter for each of the 26 ranks: the letter at index i is shown beside the cipher
// letter of rank i.
constexpr const char* allOrder = "etaoinsrhldcumfpgwybvkxjqz";
constexpr const char* pangram = "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG.\n";

// Googletest builds a new fixture for each test, so no counts carry over in the state from one
// test to the next.
class FrequencyListsTest : public testing_support::DisplayTest {
  protected:
    SolverState state;
};

// Compares the whole screen, text and attributes. Ranks 0 to 12 run down the left half from row 3
// and ranks 13 to 25 down the right half. Letters with equal counts, such as T, H, R and U with 2
// each, stand in the order that the statistics gave them, which is not alphabetical.
TEST_F(FrequencyListsTest, RankedListOfThePangramFillsEveryCellAsLaidOut) {
    reports_testing::readStatistics(pangram, state);
    showRankedCounts(state.sortedLetterCount, state.letterOrder, state.letterTotal, allOrder,
                     "ALL LETTERS IN FREQUENCY ORDER.");

    // 35 letters: 4 is 11.4 per cent, 3 is 8.6, 2 is 5.7, 1 is 2.9.
    const std::vector<std::string> expected = {
        "                         ALL LETTERS IN FREQUENCY ORDER.",
        "",
        "",
        "No of O's =    4 (11.4%) e              No of F's =    1 ( 2.9%) m",
        "No of E's =    3 ( 8.6%) t              No of D's =    1 ( 2.9%) f",
        "No of T's =    2 ( 5.7%) a              No of W's =    1 ( 2.9%) p",
        "No of H's =    2 ( 5.7%) o              No of V's =    1 ( 2.9%) g",
        "No of R's =    2 ( 5.7%) i              No of X's =    1 ( 2.9%) w",
        "No of U's =    2 ( 5.7%) n              No of Z's =    1 ( 2.9%) y",
        "No of I's =    1 ( 2.9%) s              No of Y's =    1 ( 2.9%) b",
        "No of J's =    1 ( 2.9%) r              No of S's =    1 ( 2.9%) v",
        "No of K's =    1 ( 2.9%) h              No of M's =    1 ( 2.9%) k",
        "No of G's =    1 ( 2.9%) l              No of L's =    1 ( 2.9%) x",
        "No of B's =    1 ( 2.9%) d              No of N's =    1 ( 2.9%) j",
        "No of A's =    1 ( 2.9%) c              No of Q's =    1 ( 2.9%) q",
        "No of C's =    1 ( 2.9%) u              No of P's =    1 ( 2.9%) z",
    };
    // Rows after the last expected line must be blank, so stray output below the list fails too.
    for (int row = 0; row < platform::screenRows; ++row) {
        const std::string want = row < static_cast<int>(expected.size()) ? expected[row] : "";
        EXPECT_EQ(trimmedRow(row), want) << "row " << row;
        for (int column = 0; column < platform::screenColumns; ++column) {
            // The two halves are 40 columns apart, so the remainder covers both: the cipher letter
            // is at columns 6 and 46, the standard letter at 25 and 65.
            const bool highlighted =
                row >= 3 && row <= 15 && (column % 40 == 6 || column % 40 == 25);
            EXPECT_EQ(attrAt(row, column), highlighted ? 10 : 7)
                << "row " << row << " column " << column;
        }
    }
}

TEST_F(FrequencyListsTest, AlphabeticalListShowsAbsentLettersAsZero) {
    // Upper and lower case count as the same letter, and the comma, space and full stop do not
    // enter the total, which is why A is 3 of 7.
    reports_testing::readStatistics("Abba, cab.\n", state);
    showAlphabeticalCounts(state.letterCount, state.letterTotal,
                           "ALL LETTERS IN ALPHABETICAL ORDER.");

    EXPECT_EQ(rowText(0, 23, 56), "ALL LETTERS IN ALPHABETICAL ORDER.");
    // 7 letters: A 3 (42.857), B 3, C 1 (14.286).
    EXPECT_EQ(trimmedRow(3), "No of A's =    3 (42.9%)                No of N's =    0 ( 0.0%)");
    EXPECT_EQ(trimmedRow(4), "No of B's =    3 (42.9%)                No of O's =    0 ( 0.0%)");
    EXPECT_EQ(trimmedRow(5), "No of C's =    1 (14.3%)                No of P's =    0 ( 0.0%)");
    EXPECT_EQ(trimmedRow(15), "No of M's =    0 ( 0.0%)                No of Z's =    0 ( 0.0%)");
    EXPECT_EQ(attrAt(3, 6), 10);
    EXPECT_EQ(attrAt(3, 25), 7); // no standard-order column on the alphabetical list
    EXPECT_EQ(attrAt(3, 16), 7);
    // The list takes rows 3 to 15 below its title; the rows around it stay empty.
    for (const int row : {1, 2, 16, 17, 22, 23, 24}) {
        EXPECT_EQ(trimmedRow(row), "") << "row " << row;
    }
}

struct RoundingCase {
    std::int32_t count;
    std::int32_t total;
    const char* text;
};

// Halves have to be rounded on exact values. 1 of 16 is 6.25, which printf commonly rounds to the
// even 6.2, and 3 of 2000 is 0.15, which a double holds slightly too low and would print as 0.1.
// The count is padded to four places and the percentage to four, and both grow when they need
// more. A total of zero gives 0.0, and the largest counts must not overflow on the way.
TEST(PercentFormat, RoundsToOneDecimalWithExactHalvesUp) {
    const RoundingCase cases[] = {
        {1, 3, "   1 (33.3%)"},
        {2, 3, "   2 (66.7%)"},
        {1, 16, "   1 ( 6.3%)"},
        {1, 400, "   1 ( 0.3%)"},
        {3, 2000, "   3 ( 0.2%)"},
        {1, 80, "   1 ( 1.3%)"},
        {1, 8, "   1 (12.5%)"},
        {1, 6, "   1 (16.7%)"},
        {5, 40000, "   5 ( 0.0%)"},
        {7, 7, "   7 (100.0%)"},
        {0, 5, "   0 ( 0.0%)"},
        {0, 0, "   0 ( 0.0%)"},
        {1234, 2468, "1234 (50.0%)"},
        {12345, 20000, "12345 (61.7%)"},
        {INT32_MAX, INT32_MAX, "2147483647 (100.0%)"},
        {3, 1600, "   3 ( 0.2%)"},
    };
    for (const RoundingCase& c : cases) {
        char text[64];
        const int length = formatCountAndPercent(text, sizeof text, c.count, c.total);
        EXPECT_STREQ(text, c.text) << c.count << " of " << c.total;
        // The returned length leaves out the terminating zero.
        EXPECT_EQ(length, static_cast<int>(std::string(c.text).size()));
    }
}

// Both shares are exact halves, 6.25 and 93.75, and both go up, so the printed figures add up to
// 100.1.
TEST_F(FrequencyListsTest, OneSixteenthPrintsAsSixPointThreeOnTheScreen) {
    CountArray counts{};
    counts[0] = 1;
    counts[1] = 15;
    showAlphabeticalCounts(counts, 16, "ALL LETTERS IN ALPHABETICAL ORDER.");
    EXPECT_EQ(rowText(3, 0, 23), "No of A's =    1 ( 6.3%)");
    EXPECT_EQ(rowText(4, 0, 23), "No of B's =   15 (93.8%)");
}

// 100.0 is one character wider than other percentages. It uses up the gap after the figures: the
// parenthesis closes at column 24 and the standard letter still stands at 25, directly behind it.
TEST_F(FrequencyListsTest, SingleLetterTextReachesColumn24AndKeepsTheStandardLetter) {
    reports_testing::readStatistics("aaaa\n", state);
    showRankedCounts(state.sortedLetterCount, state.letterOrder, state.letterTotal, allOrder,
                     "ALL LETTERS IN FREQUENCY ORDER.");
    EXPECT_EQ(rowText(3, 0, 25), "No of A's =    4 (100.0%)e");
    EXPECT_EQ(attrAt(3, 25), 10);
    EXPECT_EQ(rowText(4, 11, 25), "    0 ( 0.0%) t");
}

// A and C both have 2, yet C comes first. The list has to follow letterOrder as it is; sorting
// again by letter would put A on top.
TEST_F(FrequencyListsTest, EqualCountsKeepTheOrderOfTheRanking) {
    initSolverState(state, "x");
    state.letterCount[0] = 2;
    state.letterCount[1] = 1;
    state.letterCount[2] = 2;
    // Has to come after the counts are set, as the ranking and the total of 5 are made from them;
    // 2 of 5 is the 40.0 per cent below.
    finishStatistics(state);
    showRankedCounts(state.sortedLetterCount, state.letterOrder, state.letterTotal, allOrder,
                     "ALL LETTERS IN FREQUENCY ORDER.");
    const std::string expected = "CABJIKMLEDFHGWVUZYXTPONSRQ";
    std::string shown;
    for (int i = 0; i < 26; ++i) {
        // Reads the letter column by rank: rank 12 is at row 15, column 6, and rank 13 is at row
        // 3, column 46.
        shown.push_back(static_cast<char>(charAt(3 + i % 13, (i < 13 ? 0 : 40) + 6)));
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(rowText(3, 0, 25), "No of C's =    2 (40.0%) e");
    EXPECT_EQ(rowText(4, 0, 25), "No of A's =    2 (40.0%) t");
}

TEST_F(FrequencyListsTest, FirstListShowsStandardLettersOnlyInItsFirstPlaces) {
    reports_testing::readStatistics(pangram, state);
    // Nine letters, then blanks for the remaining ranks. The b of rank 8 is at row 11; from row 12
    // on a blank is written, still with the highlight attribute.
    const char* firstOrder = "taosiwhcb                 ";
    showRankedCounts(state.firstCount, state.firstOrder, state.firstTotal, firstOrder,
                     "ALL FIRST LETTERS IN FREQUENCY ORDER.");
    EXPECT_EQ(rowText(0, 22, 58), "ALL FIRST LETTERS IN FREQUENCY ORDER.");
    // Nine words: T begins two of them.
    EXPECT_EQ(rowText(3, 0, 25), "No of T's =    2 (22.2%) t");
    EXPECT_EQ(rowText(11, 25, 25), "b");
    EXPECT_EQ(rowText(12, 25, 25), " ");
    EXPECT_EQ(attrAt(12, 25), 10);
    EXPECT_EQ(rowText(3, 65, 65), " ");
    EXPECT_EQ(attrAt(3, 65), 10);
}

// With a total of zero no list is drawn and the screen is not cleared, so the text put at row 10
// must still be there and the title row must be empty.
TEST_F(FrequencyListsTest, EmptyRankedListRingsShowsTheNoticeOverTheScreenAndReadsOneKey) {
    putString(10, 5, "main screen text", 10);
    testing_support::ScriptedKeys keys;
    keys.type("x");
    const int bells = platform::bellCount();
    CountArray counts{};
    OrderArray order{};
    showRankedCounts(counts, order, 0, "ai                        ",
                     "ALL SINGLE WORDS IN FREQUENCY ORDER.");
    EXPECT_EQ(platform::bellCount(), bells + 1);
    EXPECT_EQ(trimmedRow(23), std::string(25, ' ') + "There were no one letter words!");
    EXPECT_TRUE(testing_support::attrsAre(23, 25, 55, 10));
    EXPECT_EQ(rowText(10, 5, 20), "main screen text");
    EXPECT_EQ(trimmedRow(0), "");
    // The one typed key was taken; a notice that did not wait for a key would leave it in the
    // queue.
    EXPECT_EQ(keys.remaining(), 0u);
}

// Unlike the ranked list, the alphabetical list has no notice for a total of zero: it draws all
// its rows with zero figures.
TEST_F(FrequencyListsTest, TotalOfATextWithoutLettersShowsZeros) {
    reports_testing::readStatistics("123 -- 456\n", state);
    ASSERT_EQ(state.letterTotal, 0);
    showAlphabeticalCounts(state.letterCount, state.letterTotal,
                           "ALL LETTERS IN ALPHABETICAL ORDER.");
    for (int row = 3; row <= 15; ++row) {
        EXPECT_EQ(rowText(row, 11, 23), "    0 ( 0.0%)") << "row " << row;
        EXPECT_EQ(rowText(row, 51, 63), "    0 ( 0.0%)") << "row " << row;
    }
}

// A count of six digits is two wider than its field. One column is taken from the gap and the
// other moves the standard letter from column 25 to 26, and its highlight must move with it.
TEST_F(FrequencyListsTest, WideCountsPushTheStandardLetterRight) {
    CountArray counts{};
    OrderArray order{};
    for (int i = 0; i < 26; ++i) {
        order[i] = static_cast<std::int16_t>(i);
    }
    counts[0] = 123456;
    counts[1] = 123456;
    showRankedCounts(counts, order, 246912, allOrder, "ALL LETTERS IN FREQUENCY ORDER.");
    EXPECT_EQ(rowText(3, 0, 27), "No of A's = 123456 (50.0%)e ");
    EXPECT_EQ(rowText(4, 0, 27), "No of B's = 123456 (50.0%)t ");
    EXPECT_EQ(attrAt(3, 26), 10);
    EXPECT_EQ(attrAt(3, 25), 7);
}

// In full, the line for 2147483647 of 1 ends in 214748364700.0%) and fills columns 0 to 39 by
// itself. The standard letter would then fall on column 40, in the other half, so it is held at
// the last column of its own half, 39 or 79.
TEST_F(FrequencyListsTest, NumbersNeverRunIntoTheOtherHalfOrTheNextRow) {
    // Counts far above their total: the widest number text there can be.
    CountArray counts{};
    OrderArray order{};
    for (int i = 0; i < 26; ++i) {
        order[i] = static_cast<std::int16_t>(i);
        counts[i] = INT32_MAX;
    }
    showRankedCounts(counts, order, 1, allOrder, "ALL LETTERS IN FREQUENCY ORDER.");
    for (int row = 3; row <= 15; ++row) {
        EXPECT_EQ(rowText(row, 0, 25), "No of " + std::string(1, static_cast<char>('A' + row - 3)) +
                                           "'s = 2147483647 (21")
            << "row " << row;
        EXPECT_EQ(rowText(row, 40, 65), "No of " +
                                            std::string(1, static_cast<char>('N' + row - 3)) +
                                            "'s = 2147483647 (21")
            << "row " << row;
        EXPECT_EQ(charAt(row, 39), allOrder[row - 3]) << "row " << row;
        EXPECT_EQ(charAt(row, 79), allOrder[row - 3 + 13]) << "row " << row;
    }
    // Output running past column 79 of row 15 would show up here.
    EXPECT_EQ(trimmedRow(16), "");
}

} // namespace
