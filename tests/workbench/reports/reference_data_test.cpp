// The reference data screen: its sixteen fixed lines.
#include "platform/video.h"
#include "screen/screen.h"
#include "tests/support/screen_probe.h"
#include "workbench/reports/reference_data.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

namespace workbench {

namespace {

using testing_support::attrsAre;
using testing_support::rowText;
using testing_support::trimmedRow;

class ReferenceDataTest : public testing_support::DisplayTest {};

// Words of equal length separated by exactly two blanks.
void expectWordLine(int row, int words, int letters) {
    const std::string line = trimmedRow(row);
    // The length is asserted before any character is read by position, because a short line would
    // be indexed past its end. Twelve words of two letters need 24 + 22 = 46 columns, eleven of
    // three need 33 + 20 = 53. A failure here leaves only this helper, and the calling test goes
    // on.
    ASSERT_EQ(static_cast<int>(line.size()), words * letters + (words - 1) * 2) << "row " << row;
    for (int w = 0; w < words; ++w) {
        // Each word takes its letters and two blanks, so the third word of a three-letter line
        // starts at column 10.
        const int at = w * (letters + 2);
        for (int k = 0; k < letters; ++k) {
            EXPECT_TRUE(line[at + k] >= 'A' && line[at + k] <= 'Z') << "row " << row;
        }
        // The last word has no separator after it, as trimmedRow has already removed the trailing
        // blanks.
        if (w + 1 < words) {
            EXPECT_EQ(line.substr(at + letters, 2), "  ") << "row " << row;
        }
    }
    EXPECT_TRUE(attrsAre(row, 0, static_cast<int>(line.size()) - 1, 10)) << "row " << row;
}

TEST_F(ReferenceDataTest, ShowsTheSixteenLinesWhateverCameBefore) {
    // Row 23 is not one of the sixteen lines, so this text disappears only if the screen is
    // cleared first.
    screen::putString(23, 0, "left over from the main screen", 10);
    showReferenceData();

    EXPECT_EQ(trimmedRow(0), "The commonest TWO letter words (in order of appearance) are :");
    EXPECT_EQ(trimmedRow(2), "OF  TO  IN  IS  HE  IT  AS  ON  BE  AT  BY  OR");
    EXPECT_EQ(trimmedRow(3), "AN  WE  NO  IF  SO  UP  DO  MY  ME  MR  US  GO");
    EXPECT_EQ(trimmedRow(4), "All of the form    A*  I*  O*  U*  *E  *O  *Y  **");
    EXPECT_EQ(trimmedRow(6), "The commonest THREE letter words (in order of appearance) are :");
    EXPECT_EQ(trimmedRow(8), "THE  AND  WAS  FOR  HIS  HAD  NOT  ARE  BUT  ONE  YOU");
    EXPECT_EQ(trimmedRow(9), "ALL  HER  SHE  HIM  HAS  WHO  OUT  ITS  CAN  NEW  TWO");
    EXPECT_EQ(trimmedRow(10), "MAY  ANY  NOW  OUR  MAN  DID  WAY  TOO  HOW  SEE  OWN");
    EXPECT_EQ(trimmedRow(13), "Successive Vowel Frequency Table");
    EXPECT_EQ(trimmedRow(15), "      A      E      I      O      U      Y");
    EXPECT_EQ(trimmedRow(17), "A    0.0    0.0    6.8    0.0    1.7    5.1");
    EXPECT_EQ(trimmedRow(18), "E   11.9    6.8    3.4    1.7    0.0    3.4");
    EXPECT_EQ(trimmedRow(19), "I    3.4    6.8    0.0   11.9    0.0    0.0");
    EXPECT_EQ(trimmedRow(20), "O    1.7    1.7    1.7    5.1   16.7    0.0");
    EXPECT_EQ(trimmedRow(21), "U    1.7    1.7    1.7    0.0    0.0    0.0");
    EXPECT_EQ(trimmedRow(22), "Y    0.0    1.7    0.0    3.4    0.0    0.0");

    for (const int row : {1, 5, 7, 11, 12, 14, 16, 23, 24}) {
        EXPECT_EQ(trimmedRow(row), "") << "row " << row;
        EXPECT_TRUE(attrsAre(row, 0, 79, 7)) << "row " << row;
    }
    for (const int row : {0, 4, 6, 13, 15}) {
        EXPECT_TRUE(attrsAre(row, 0, 79, 7)) << "row " << row;
    }
    // A table row is its vowel and six fields of seven columns, 43 in all, so the highlight ends
    // at column 42.
    for (int row = 17; row <= 22; ++row) {
        EXPECT_TRUE(attrsAre(row, 0, 42, 10)) << "row " << row;
        EXPECT_TRUE(attrsAre(row, 43, 79, 7)) << "row " << row;
    }
}

TEST_F(ReferenceDataTest, WordListsAndTableKeepTheirShape) {
    showReferenceData();
    expectWordLine(2, 12, 2);
    expectWordLine(3, 12, 2);
    expectWordLine(8, 11, 3);
    expectWordLine(9, 11, 3);
    expectWordLine(10, 11, 3);

    // One set for both word lengths: insert reports false in second when the word is already
    // there, so a repetition is caught across rows as well.
    std::set<std::string> words;
    for (const int row : {2, 3, 8, 9, 10}) {
        std::istringstream line(trimmedRow(row));
        for (std::string word; line >> word;) {
            EXPECT_TRUE(words.insert(word).second) << word << " listed twice";
        }
    }

    const std::string vowels = "AEIOUY";
    double sum = 0.0;
    for (int v = 0; v < 6; ++v) {
        EXPECT_EQ(rowText(15, 6 + 7 * v, 6 + 7 * v), std::string(1, vowels[v]));
        const int row = 17 + v;
        EXPECT_EQ(rowText(row, 0, 0), std::string(1, vowels[v]));
        for (int k = 0; k < 6; ++k) {
            // The decimal points stand under the heading letters, at columns 6, 13, 20 and so on.
            // A figure is read from five columns before its point to one after it; for the first
            // field that is columns 1 to 7, which leaves out the row's vowel in column 0.
            const int point = 6 + 7 * k;
            EXPECT_EQ(rowText(row, point, point), ".") << "row " << row;
            sum += std::atof(rowText(row, point - 5, point + 1).c_str());
        }
    }
    // The 36 figures are percentages of one whole. Tenths are not exact in binary, hence the small
    // tolerance.
    EXPECT_NEAR(sum, 100.0, 1e-9);
}

} // namespace

} // namespace workbench
