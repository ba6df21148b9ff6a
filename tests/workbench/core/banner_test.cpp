// The start-up banner and the closing screen, cell by cell.
#include "platform/video.h"
#include "tests/support/screen_probe.h"
#include "workbench/core/banner.h"

#include <gtest/gtest.h>

namespace workbench {

namespace {

using testing_support::attrAt;
using testing_support::attrsAre;
using testing_support::rowText;
using testing_support::trimmedRow;

// Each test draws into the display that DisplayTest sets up and then reads the cells back by row
// and column, both counted from 0.
class BannerTest : public testing_support::DisplayTest {};

TEST_F(BannerTest, TitleBoxCreditsAppealAndPleaseWait) {
    showBanner();
    for (int row = 1; row <= 5; ++row) {
        // Columns 19 to 61 are 43 cells, the width of the title strings below. The neighbouring
        // columns 18 and 62 must keep attribute 7, which pins both edges of the box.
        EXPECT_TRUE(attrsAre(row, 19, 61, 112)) << "row " << row;
        EXPECT_EQ(attrAt(row, 18), 7);
        EXPECT_EQ(attrAt(row, 62), 7);
    }
    EXPECT_EQ(rowText(2, 19, 61), "             K E Y W R I G H T             ");
    EXPECT_EQ(rowText(4, 19, 61), "                Version 1.00               ");
    for (const int row : {7, 8, 9, 11}) {
        const std::string text = trimmedRow(row);
        ASSERT_FALSE(text.empty()) << "credit line at row " << row;
        // The leading blanks are still in the text, so the index of the first other character is
        // also its screen column.
        const std::size_t first = text.find_first_not_of(' ');
        const std::size_t length = text.size() - first;
        // The division drops the remainder: a line of 43 starts at 40 - 21 = 19, and so does a
        // line of 42.
        EXPECT_EQ(first, 40 - length / 2) << "centred, row " << row;
    }
    // The appeal's first line stays on its row; its other lines are centred below it.
    EXPECT_NE(trimmedRow(13), "");
    EXPECT_EQ(rowText(13, 0, 0), "I");
    EXPECT_EQ(trimmedRow(14), "");
    for (const int row : {15, 16, 17, 19, 20, 21}) {
        EXPECT_NE(trimmedRow(row), "") << "appeal line at row " << row;
    }
    EXPECT_EQ(rowText(23, 20, 60), " Please wait ... I'm working hard again! ");
    EXPECT_TRUE(attrsAre(23, 20, 60, 240));
    EXPECT_EQ(platform::video().cursorStart, 13);
    EXPECT_EQ(platform::video().cursorEnd, 13);
}

TEST_F(BannerTest, ClosingScreenLeavesTheCursorOnRow22) {
    showBanner();
    // The banner is drawn first on purpose: rows 9 and 23 then hold text, so finding them blank
    // afterwards shows that the closing screen removed it.
    showClosingScreen();
    EXPECT_EQ(rowText(1, 20, 60), "Done!             .....             Whew!");
    EXPECT_EQ(rowText(8, 0, 0), "I");
    EXPECT_EQ(trimmedRow(9), "");
    EXPECT_EQ(trimmedRow(23), "");
    EXPECT_EQ(platform::video().cursorRow, 22);
    EXPECT_EQ(platform::video().cursorColumn, 0);
}

} // namespace

} // namespace workbench
