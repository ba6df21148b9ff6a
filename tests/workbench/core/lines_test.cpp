// The line operations of the workbench's screens and the wait for any key.
#include "platform/keyboard.h"
#include "platform/video.h"
#include "screen/screen.h"
#include "tests/support/recording_keys.h"
#include "tests/support/screen_probe.h"
#include "workbench/core/lines.h"

#include <gtest/gtest.h>

#include <string>

namespace workbench {

namespace {

using testing_support::attrAt;
using testing_support::attrsAre;
using testing_support::charAt;
using testing_support::rowText;

class LinesTest : public testing_support::DisplayTest {};

TEST_F(LinesTest, CentreLineStartsAtFortyLessHalfTheLength) {
    // The half is rounded down: 43 gives 40 - 21 = 19, 1 gives 40 - 0 = 40 and 2 gives 40 - 1 =
    // 39. Length 79 starts at column 1, next to the left frame column.
    const struct {
        int length;
        int column;
    } cases[] = {{43, 19}, {41, 20}, {27, 27}, {79, 1}, {1, 40}, {2, 39}};
    for (const auto& c : cases) {
        platform::resetVideo();
        const std::string text(static_cast<std::size_t>(c.length), 'x');
        centreLine(5, text.c_str(), 112);
        // The cell just left of the text must still have attribute 7, so the colour covers the
        // text alone and not the blanks before it.
        EXPECT_EQ(attrAt(5, c.column - 1), 7) << c.length;
        EXPECT_EQ(rowText(5, c.column, c.column + c.length - 1), text) << c.length;
        EXPECT_TRUE(attrsAre(5, c.column, c.column + c.length - 1, 112)) << c.length;
    }
}

TEST_F(LinesTest, BlankLineLeavesTheFrameColumnsAlone) {
    // The whole row is filled with '#' in attribute 10, so each cell that blankLine writes can be
    // told from one it leaves, by character and by attribute.
    screen::putString(7, 0, std::string(80, '#').c_str(), 10);
    blankLine(7);
    EXPECT_EQ(charAt(7, 0), '#');
    EXPECT_EQ(charAt(7, 79), '#');
    EXPECT_EQ(rowText(7, 1, 78), std::string(78, ' '));
    EXPECT_TRUE(attrsAre(7, 1, 78, 7));
    EXPECT_EQ(attrAt(7, 79), 10);
}

TEST_F(LinesTest, CentreLineBlanksTheRestOfTheRow) {
    screen::putString(9, 1, std::string(78, '#').c_str(), 10);
    centreLine(9, "MID", 10);
    // Three letters start at 40 - 1 = 39 and end at 41. That leaves 38 blanks in columns 1 to 38
    // and 37 in columns 42 to 78.
    EXPECT_EQ(rowText(9, 1, 78), std::string(38, ' ') + "MID" + std::string(37, ' '));
}

TEST_F(LinesTest, ClearHomeBlanksTheScreenAndHomesTheCursor) {
    screen::putString(12, 12, "TEXT", 224);
    // The cursor is moved away first, so that row 0, column 0 afterwards can only be the work of
    // clearHome.
    screen::setCursor(20, 30);
    clearHome();
    EXPECT_EQ(rowText(12), std::string(80, ' '));
    EXPECT_EQ(platform::video().cursorRow, 0);
    EXPECT_EQ(platform::video().cursorColumn, 0);
}

// The wait takes a single byte: a function key's 0 ends it and its scan code stays waiting.
TEST_F(LinesTest, WaitAnyKeyShowsItsLineAndReadsOneByte) {
    // The length 2 is given because the string starts with a zero byte and would otherwise be
    // taken as empty.
    testing_support::RecordingKeys keys(std::string("\0;", 2));
    waitAnyKey();
    EXPECT_EQ(rowText(23, 27, 53), " Press ANY key when ready. ");
    EXPECT_TRUE(attrsAre(23, 27, 53, 112));
    ASSERT_EQ(keys.seen().size(), 1u);
    // This is the cursor as it stood when the byte was asked for. The start goes to 13 for the
    // wait and is back at 6 once waitAnyKey returns, so the change must not outlast the call.
    EXPECT_EQ(keys.seen()[0].video.cursorStart, 13);
    EXPECT_EQ(keys.remaining(), 1u);
    EXPECT_EQ(platform::video().cursorStart, 6);
    EXPECT_EQ(platform::video().cursorEnd, 13);
}

} // namespace

} // namespace workbench
