// The Vowels screen: the consonants marked by the contact pass and the possible vowels.
#include "model/english.h"
#include "tests/support/screen_probe.h"
#include "tests/support/state_from_text.h"
#include "workbench/reports/vowels.h"

#include <climits>
#include <string>

namespace workbench {

namespace {

using model::CountArray;
using model::englishFrequency;
using model::KeyTable;
using model::OrderArray;

using testing_support::attrAt;
using testing_support::attrsAre;
using testing_support::rowText;
using testing_support::trimmedRow;

// show() passes on the three arrays that reading a text has filled: the marks, which decide who is
// listed as a consonant, and the contact counts before and after marked letters.
class VowelsTest : public testing_support::DisplayTest {
  protected:
    void show() {
        showVowelSeparation(state.statistics.markedLetter, state.statistics.beforeMarked,
                            state.statistics.afterMarked);
    }
    SolverState state;
};

TEST_F(VowelsTest, PangramSplitsIntoItsConsonantsAndVowels) {
    testing_support::readStateFromText("THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG.\n", state);
    show();
    EXPECT_EQ(trimmedRow(0), "Possible CONSONANTS : B C D F G H J L N P Q V X Y");
    EXPECT_TRUE(attrsAre(0, 0, 20, 10));
    EXPECT_TRUE(attrsAre(0, 21, 79, 7));
    EXPECT_EQ(trimmedRow(1), "");
    EXPECT_EQ(trimmedRow(2), "");
    // The left figure counts how often the letter stands directly before a marked consonant, the
    // right one how often directly after. O has 3 | 2: before X, V and G in FOX, OVER and DOG,
    // after F and D.
    const char* vowels[] = {
        "Possible VOWELS     : A        0 |   1", "                      E        0 |   3",
        "                      I        1 |   0", "                      K        0 |   1",
        "                      M        1 |   0", "                      O        3 |   2",
        "                      R        0 |   1", "                      S        0 |   1",
        "                      T        2 |   0", "                      U        0 |   2",
        "                      W        1 |   0", "                      Z        1 |   0",
    };
    for (int n = 0; n < 12; ++n) {
        EXPECT_EQ(trimmedRow(3 + n), vowels[n]) << "row " << 3 + n;
        EXPECT_EQ(attrAt(3 + n, 22), 10);
        EXPECT_TRUE(attrsAre(3 + n, 23, 79, 7));
    }
    EXPECT_TRUE(attrsAre(3, 0, 20, 10));
    for (int row = 15; row <= 24; ++row) {
        EXPECT_EQ(trimmedRow(row), "") << "row " << row;
    }
}

// Contacts do not reach across words: A stands before T and after C in "cat", giving 1 | 1, while
// the dash between A and B adds nothing. Letters that do not occur appear in neither list.
TEST_F(VowelsTest, ShortTextWithOneVowel) {
    testing_support::readStateFromText("  A - B,  I'm a cat.\nX\n", state);
    show();
    EXPECT_EQ(trimmedRow(0), "Possible CONSONANTS : B C I M T X");
    EXPECT_EQ(trimmedRow(3), "Possible VOWELS     : A        1 |   1");
    EXPECT_EQ(trimmedRow(4), "");
}

TEST_F(VowelsTest, TextWithoutLettersShowsTheLabelsOnly) {
    testing_support::readStateFromText("12 -- 34\n", state);
    show();
    EXPECT_EQ(trimmedRow(0), "Possible CONSONANTS :");
    EXPECT_EQ(trimmedRow(3), "Possible VOWELS     :");
    for (const int row : {1, 2, 4, 5, 22, 23, 24}) {
        EXPECT_EQ(trimmedRow(row), "") << "row " << row;
    }
}

TEST_F(VowelsTest, MoreThanTwentyVowelsContinueInASecondColumn) {
    CountArray marked{};
    CountArray before{};
    CountArray after{};
    // Only Z is marked, so the other 25 letters are listed as vowels: A to T fill rows 3 to 22,
    // and U to Y go on at column 62, again from row 3.
    marked[25] = 1;
    for (int i = 0; i < 25; ++i) {
        // The counts differ from letter to letter, so a line with another letter's figures fails:
        // S, at index 18, must show 19 | 118.
        before[i] = i + 1;
        after[i] = 100 + i;
    }
    // T is the last line of the first column. Even with ten digits and eleven characters it ends
    // at column 52, short of the second column.
    before[19] = INT32_MAX; // the widest counts of the first column
    after[19] = INT32_MIN;
    after[24] = 123456; // cut at the screen's edge in the second column
    showVowelSeparation(marked, before, after);
    EXPECT_EQ(trimmedRow(0), "Possible CONSONANTS : Z");
    EXPECT_EQ(rowText(3, 22, 37), "A        1 | 100");
    EXPECT_EQ(rowText(21, 22, 37), "S       19 | 118");
    EXPECT_EQ(trimmedRow(22), std::string(22, ' ') + "T      2147483647 | -2147483648");
    for (int n = 0; n < 4; ++n) {
        const std::string letter(1, static_cast<char>('U' + n));
        EXPECT_EQ(rowText(3 + n, 62, 79), letter + "       " + std::to_string(21 + n) + " | " +
                                              std::to_string(120 + n) + "  ")
            << letter;
        EXPECT_EQ(attrAt(3 + n, 62), 10);
    }
    // Y has 18 columns up to the screen's edge, enough for five of the six digits of 123456.
    EXPECT_EQ(rowText(7, 62, 79), "Y       25 | 12345");
    EXPECT_EQ(rowText(8, 22, 37), "F        6 | 105"); // the wrap at the edge wrote nothing
    EXPECT_EQ(rowText(8, 38, 79), std::string(42, ' '));
    EXPECT_EQ(trimmedRow(23), "");
    EXPECT_EQ(trimmedRow(24), "");
}

} // namespace

} // namespace workbench
