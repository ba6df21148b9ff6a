// The text screen primitives on the in-memory screen image.
#include "platform/video.h"
#include "screen/screen.h"
#include "tests/support/screen_probe.h"

#include <array>
#include <cstring>
#include <gtest/gtest.h>

namespace screen {

namespace {

using testing_support::attrAt;
using testing_support::charAt;
using testing_support::rowText;

class ScreenTest : public testing_support::DisplayTest {};

// The offset is (row * 80 + column) * 2, so the last cell is (24 * 80 + 79) * 2 = 3998 in an image
// of 4000 bytes.
TEST_F(ScreenTest, CellOffsetIsRowMajorTwoBytesPerCell) {
    EXPECT_EQ(cellOffset(0, 0), 0u);
    EXPECT_EQ(cellOffset(0, 1), 2u);
    EXPECT_EQ(cellOffset(1, 0), 160u);
    EXPECT_EQ(cellOffset(24, 79), 3998u);
}

// Ten of the 15 characters fit from column 70 to 79 and the other five go on at column 0 of row 4.
// The cell after the last one keeps its blank and its attribute.
TEST_F(ScreenTest, PutStringRunsOnIntoTheNextRow) {
    putString(3, 70, "ABCDEFGHIJKLMNO", 10);
    EXPECT_EQ(rowText(3, 70, 79), "ABCDEFGHIJ");
    EXPECT_EQ(rowText(4, 0, 4), "KLMNO");
    EXPECT_EQ(charAt(4, 5), ' ');
    EXPECT_EQ(attrAt(4, 4), 10);
    EXPECT_EQ(attrAt(4, 5), 7);
}

TEST_F(ScreenTest, EmptyStringWritesNothing) {
    const auto before = platform::video().memory;
    putString(5, 5, "", 112);
    EXPECT_EQ(platform::video().memory, before);
}

// The count alone ends the output: the zero byte is written as a cell, and the fourth character of
// the array is not.
TEST_F(ScreenTest, PutCharsWritesZeroBytesAndExactlyCount) {
    const char text[] = {'A', '\0', 'B', 'C'};
    putChars(0, 0, text, 112, 3);
    EXPECT_EQ(charAt(0, 0), 'A');
    EXPECT_EQ(charAt(0, 1), 0);
    EXPECT_EQ(charAt(0, 2), 'B');
    EXPECT_EQ(attrAt(0, 1), 112);
    EXPECT_EQ(charAt(0, 3), ' ');
    EXPECT_EQ(attrAt(0, 3), 7);
}

// No terminating zero is added, so the caller must use the count; the byte after the five still
// holds its mark.
TEST_F(ScreenTest, ReadCharsFillsExactlyCountBytes) {
    putString(2, 10, "HELLO WORLD", 7);
    char buffer[8];
    std::memset(buffer, '#', sizeof buffer);
    readChars(2, 10, buffer, 5);
    EXPECT_EQ(std::string(buffer, 5), "HELLO");
    EXPECT_EQ(buffer[5], '#');
}

TEST_F(ScreenTest, ClearScreenBlanksEveryCellAndKeepsTheCursor) {
    putString(10, 10, "XYZ", 224);
    setCursor(12, 34);
    clearScreen();
    for (int row = 0; row < 25; ++row) {
        EXPECT_EQ(rowText(row), std::string(80, ' '));
        EXPECT_TRUE(testing_support::attrsAre(row, 0, 79, 7));
    }
    EXPECT_EQ(platform::video().cursorRow, 12);
    EXPECT_EQ(platform::video().cursorColumn, 34);
}

TEST_F(ScreenTest, CursorAndShapeTakeTheLowEightBits) {
    setCursor(23, 11);
    setCursorShape(6, 13);
    EXPECT_EQ(platform::video().cursorRow, 23);
    EXPECT_EQ(platform::video().cursorColumn, 11);
    EXPECT_EQ(platform::video().cursorStart, 6);
    EXPECT_EQ(platform::video().cursorEnd, 13);
    // 256 + 13 is 269, whose low eight bits are 13.
    setCursorShape(256 + 13, 13);
    EXPECT_EQ(platform::video().cursorStart, 13);
}

TEST_F(ScreenTest, VideoSegmentFollowsTheMode) {
    struct {
        int mode;
        unsigned segment;
    } cases[] = {{7, 0xB000u}, {3, 0xB800u}, {2, 0xB800u}, {19, 0xB800u}};
    // Only mode 7 gives segment 0xB000; the other modes tried give 0xB800.
    for (const auto& c : cases) {
        platform::video().mode = c.mode;
        EXPECT_EQ(videoMode(), c.mode);
        EXPECT_EQ(videoSegment(), c.segment) << "mode " << c.mode;
    }
    // The loop wrote straight into the video state, which is not local to this test, so the mode
    // is set back.
    platform::video().mode = 3;
}

// Mode 0 copies the screen into the buffer, while 1, 2 and even -1 copy the buffer back. Clearing
// before each call means that the text can only come from the buffer; a mode that saved instead
// would leave the screen blank.
TEST_F(ScreenTest, SaveRestoreOnlyModeZeroSaves) {
    putString(0, 0, "SAVED", 10);
    std::array<std::uint8_t, 4000> saved{};
    saveRestoreScreen(0, saved.data());
    for (const int mode : {1, 2, -1}) {
        clearScreen();
        saveRestoreScreen(mode, saved.data());
        EXPECT_EQ(rowText(0, 0, 4), "SAVED") << "mode " << mode;
        EXPECT_EQ(attrAt(0, 0), 10);
    }
}

TEST_F(ScreenTest, PutCharAtCursorDoesNotMoveIt) {
    setCursor(4, 6);
    putCharAtCursor('Q', 10);
    EXPECT_EQ(charAt(4, 6), 'Q');
    EXPECT_EQ(attrAt(4, 6), 10);
    EXPECT_EQ(platform::video().cursorColumn, 6);
}

// Writes and reads are cut at the last cell. The cursor is set to 1, 2 first because a write
// running past the image would change those values.
TEST_F(ScreenTest, WritesOutsideTheGridNeverLeaveTheImage) {
    // The image is the first member of the video state; the cursor fields follow it.
    setCursor(1, 2);
    const char many[200] = {};
    // Only A to E fit in columns 75 to 79; the other five characters have no next row to go to.
    putString(24, 75, "ABCDEFGHIJ", 10);
    putChars(24, 70, many, 10, 200);
    putChars(30, 0, many, 10, 5);
    putString(-1, -1, "ZZZ", 10);
    char buffer[200];
    std::memset(buffer, '#', sizeof buffer);
    // Two cells remain from column 78, so just two bytes of the buffer are filled although 100 are
    // asked for.
    readChars(24, 78, buffer, 100);
    EXPECT_EQ(buffer[2], '#');
    EXPECT_EQ(platform::video().cursorRow, 1);
    EXPECT_EQ(platform::video().cursorColumn, 2);
    EXPECT_EQ(attrAt(24, 79), 10);
}

} // namespace

} // namespace screen
