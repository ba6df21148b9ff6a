// The frequency lists on the in-memory display: layout, figures, ranking and the empty list.
#include "model/english.h"
#include "model/letter_statistics.h"
#include "platform/video.h"
#include "screen/screen.h"
#include "tests/support/screen_probe.h"
#include "tests/support/scripted_keys.h"
#include "tests/support/state_from_text.h"
#include "workbench/reports/frequency_lists.h"

#include <climits>
#include <string>
#include <vector>

namespace workbench {

namespace {

using model::CountArray;
using model::englishFrequency;
using model::KeyTable;
using model::OrderArray;

using testing_support::attrAt;
using testing_support::charAt;
using testing_support::rowText;
using testing_support::trimmedRow;

// One letter for each of the 26 ranks: the first 13 go down the left half, the rest down the
// right, so 'u' ends the left half and 'm' opens the right.
constexpr const char* allOrder = "etaoinsrhldcumfpgwybvkxjqz";
constexpr const char* pangram = "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG.\n";

// The state supplies counts, rankings and totals to the tests that start from a text; the others
// pass arrays of their own to reach values no short text would give.
class FrequencyListsTest : public testing_support::DisplayTest {
  protected:
    SolverState state;
};

// Pins the whole layout: rank i stands in row 3 + i % 13, in the half starting at column 0 or 40.
// The 31-character title leaves 49 blanks, of which 25 are on the left.
TEST_F(FrequencyListsTest, RankedListOfThePangramFillsEveryCellAsLaidOut) {
    testing_support::readStateFromText(pangram, state);
    showRankedCounts(state.statistics.sortedLetterCount, state.statistics.letterOrder,
                     state.statistics.letterTotal, allOrder, "ALL LETTERS IN FREQUENCY ORDER.");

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
    for (int row = 0; row < platform::screenRows; ++row) {
        // Rows below the last expected line must be blank, so stray output under the list fails
        // too.
        const std::string want = row < static_cast<int>(expected.size()) ? expected[row] : "";
        EXPECT_EQ(trimmedRow(row), want) << "row " << row;
        for (int column = 0; column < platform::screenColumns; ++column) {
            // In each half, offset 6 is the counted letter and offset 25 the standard-order
            // letter. Only these two are highlighted, and only in the thirteen list rows.
            const bool highlighted =
                row >= 3 && row <= 15 && (column % 40 == 6 || column % 40 == 25);
            EXPECT_EQ(attrAt(row, column), highlighted ? 10 : 7)
                << "row " << row << " column " << column;
        }
    }
}

// Upper and lower case count as one letter, so "Abba, cab." has three A's. Letters that do not
// occur keep their line, which fixes A to M on the left and N to Z on the right.
TEST_F(FrequencyListsTest, AlphabeticalListShowsAbsentLettersAsZero) {
    testing_support::readStateFromText("Abba, cab.\n", state);
    showAlphabeticalCounts(state.statistics.letterCount, state.statistics.letterTotal,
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
    for (const int row : {1, 2, 16, 17, 22, 23, 24}) {
        EXPECT_EQ(trimmedRow(row), "") << "row " << row;
    }
}

TEST_F(FrequencyListsTest, OneSixteenthPrintsAsSixPointThreeOnTheScreen) {
    CountArray counts{};
    counts[0] = 1;
    counts[1] = 15;
    showAlphabeticalCounts(counts, 16, "ALL LETTERS IN ALPHABETICAL ORDER.");
    EXPECT_EQ(rowText(3, 0, 23), "No of A's =    1 ( 6.3%)");
    EXPECT_EQ(rowText(4, 0, 23), "No of B's =   15 (93.8%)");
}

// "(100.0%)" is one character wider than the usual share and ends at column 24, taking the blank
// before the standard letter. The letter itself stays in column 25.
TEST_F(FrequencyListsTest, SingleLetterTextReachesColumn24AndKeepsTheStandardLetter) {
    testing_support::readStateFromText("aaaa\n", state);
    showRankedCounts(state.statistics.sortedLetterCount, state.statistics.letterOrder,
                     state.statistics.letterTotal, allOrder, "ALL LETTERS IN FREQUENCY ORDER.");
    EXPECT_EQ(rowText(3, 0, 25), "No of A's =    4 (100.0%)e");
    EXPECT_EQ(attrAt(3, 25), 10);
    // The second rank has a count of zero but still gets its line and its standard letter.
    EXPECT_EQ(rowText(4, 11, 25), "    0 ( 0.0%) t");
}

TEST_F(FrequencyListsTest, EqualCountsKeepTheOrderOfTheRanking) {
    initSolverState(state, "x");
    state.statistics.letterCount[0] = 2;
    state.statistics.letterCount[1] = 1;
    state.statistics.letterCount[2] = 2;
    // Has to follow the setting of the counts: it derives the ranking and also the total, here 5,
    // from which the 40.0 per cent comes.
    model::finishStatistics(state.statistics);
    showRankedCounts(state.statistics.sortedLetterCount, state.statistics.letterOrder,
                     state.statistics.letterTotal, allOrder, "ALL LETTERS IN FREQUENCY ORDER.");
    // Among equal counts the ranking is not alphabetical: C comes before A, both with 2. The
    // screen must show the ranking as it is given and not sort again.
    const std::string expected = "CABJIKMLEDFHGWVUZYXTPONSRQ";
    std::string shown;
    for (int i = 0; i < model::alphabetSize; ++i) {
        // Reads the counted letters back in rank order: i = 14, for example, is row 4, column 46.
        shown.push_back(static_cast<char>(charAt(3 + i % 13, (i < 13 ? 0 : 40) + 6)));
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(rowText(3, 0, 25), "No of C's =    2 (40.0%) e");
    EXPECT_EQ(rowText(4, 0, 25), "No of A's =    2 (40.0%) t");
}

TEST_F(FrequencyListsTest, FirstListShowsStandardLettersOnlyInItsFirstPlaces) {
    testing_support::readStateFromText(pangram, state);
    // Nine letters padded with blanks to 26, one for each rank, because the list shows one
    // character of this string beside every line.
    const char* firstOrder = "taosiwhcb                 ";
    showRankedCounts(state.statistics.firstCount, state.statistics.firstOrder,
                     state.statistics.firstTotal, firstOrder,
                     "ALL FIRST LETTERS IN FREQUENCY ORDER.");
    EXPECT_EQ(rowText(0, 22, 58), "ALL FIRST LETTERS IN FREQUENCY ORDER.");
    // Nine words: T begins two of them.
    EXPECT_EQ(rowText(3, 0, 25), "No of T's =    2 (22.2%) t");
    // Row 11 is rank 8, the last place with a letter. From row 12 on the cell is blank but keeps
    // its highlight, and so does the right half, which starts at rank 13.
    EXPECT_EQ(rowText(11, 25, 25), "b");
    EXPECT_EQ(rowText(12, 25, 25), " ");
    EXPECT_EQ(attrAt(12, 25), 10);
    EXPECT_EQ(rowText(3, 65, 65), " ");
    EXPECT_EQ(attrAt(3, 65), 10);
}

// A total of zero takes another path than the list: no clearing and no title, only the bell, a
// notice in row 23 and a wait for one key.
TEST_F(FrequencyListsTest, EmptyRankedListRingsShowsTheNoticeOverTheScreenAndReadsOneKey) {
    screen::putString(10, 5, "main screen text", 10);
    testing_support::ScriptedKeys keys;
    keys.type("x");
    // Only the difference is compared, so the test does not depend on bells rung before it.
    const int bells = platform::bellCount();
    CountArray counts{};
    OrderArray order{};
    showRankedCounts(counts, order, 0, "ai                        ",
                     "ALL SINGLE WORDS IN FREQUENCY ORDER.");
    EXPECT_EQ(platform::bellCount(), bells + 1);
    EXPECT_EQ(trimmedRow(23), std::string(25, ' ') + "There were no one letter words!");
    EXPECT_TRUE(testing_support::attrsAre(23, 25, 55, 10));
    // The text written beforehand has to survive, since the notice is laid over the current
    // screen.
    EXPECT_EQ(rowText(10, 5, 20), "main screen text");
    EXPECT_EQ(trimmedRow(0), "");
    EXPECT_EQ(keys.remaining(), 0u);
}

// Unlike the ranked list, the alphabetical one has no notice for a total of zero. It prints all 26
// lines, and each share must come out as 0.0 rather than as the result of a division by zero.
TEST_F(FrequencyListsTest, TotalOfATextWithoutLettersShowsZeros) {
    testing_support::readStateFromText("123 -- 456\n", state);
    ASSERT_EQ(state.statistics.letterTotal, 0);
    showAlphabeticalCounts(state.statistics.letterCount, state.statistics.letterTotal,
                           "ALL LETTERS IN ALPHABETICAL ORDER.");
    for (int row = 3; row <= 15; ++row) {
        EXPECT_EQ(rowText(row, 11, 23), "    0 ( 0.0%)") << "row " << row;
        EXPECT_EQ(rowText(row, 51, 63), "    0 ( 0.0%)") << "row " << row;
    }
}

// A count is padded to four places, so six digits push the share two columns right, to end at
// column 25. The standard letter then follows directly in column 26, and the highlight moves with
// it.
TEST_F(FrequencyListsTest, WideCountsPushTheStandardLetterRight) {
    CountArray counts{};
    OrderArray order{};
    for (int i = 0; i < model::alphabetSize; ++i) {
        // The ranking is A to Z, which lets the expected letter of each row be computed from the
        // row number.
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

TEST_F(FrequencyListsTest, NumbersNeverRunIntoTheOtherHalfOrTheNextRow) {
    // The widest count there can be: the number text is cut where the half ends.
    CountArray counts{};
    OrderArray order{};
    for (int i = 0; i < model::alphabetSize; ++i) {
        order[i] = static_cast<std::int16_t>(i);
        counts[i] = INT64_MAX;
    }
    // The full line would be 40 characters: 12 up to the number, 19 digits and 9 for the blank and
    // "(100.0%)". The closing bracket is dropped, because the last column of the half is kept for
    // the standard letter.
    showRankedCounts(counts, order, INT64_MAX, allOrder, "ALL LETTERS IN FREQUENCY ORDER.");
    for (int row = 3; row <= 15; ++row) {
        EXPECT_EQ(rowText(row, 0, 38), "No of " + std::string(1, static_cast<char>('A' + row - 3)) +
                                           "'s = 9223372036854775807 (100.0%")
            << "row " << row;
        EXPECT_EQ(rowText(row, 40, 78), "No of " +
                                            std::string(1, static_cast<char>('N' + row - 3)) +
                                            "'s = 9223372036854775807 (100.0%")
            << "row " << row;
        EXPECT_EQ(charAt(row, 39), allOrder[row - 3]) << "row " << row;
        EXPECT_EQ(charAt(row, 79), allOrder[row - 3 + 13]) << "row " << row;
    }
    // Nothing from column 79 of the last list row may wrap into the row below.
    EXPECT_EQ(trimmedRow(16), "");
}

// A file of some gigabytes: ten letters of 250 000 000 each, 2 500 000 000 in all, past
// what 32 bits hold. Every figure stays exact and every share is 10.0 per cent.
TEST_F(FrequencyListsTest, CountsPastThirtyTwoBitsShowTheirTrueShares) {
    CountArray counts{};
    for (int i = 0; i < 10; ++i) {
        counts[i] = 250000000;
    }
    // Each count would fit a signed 32-bit number, but the total exceeds its maximum of 2 147 483
    // 647, so a narrowed total would spoil the shares while the counts still looked right.
    showAlphabeticalCounts(counts, 2500000000, "ALL LETTERS IN ALPHABETICAL ORDER.");
    for (int row = 3; row <= 12; ++row) {
        EXPECT_EQ(rowText(row, 0, 28), "No of " + std::string(1, static_cast<char>('A' + row - 3)) +
                                           "'s = 250000000 (10.0%)")
            << "row " << row;
    }
}

} // namespace

} // namespace workbench
