// Console output at the cursor: characters into the image keeping each cell's attribute,
// the cursor moving as on the DOS console, the screen scrolling past the last row.
#include "platform/console.h"
#include "platform/video.h"
#include "tests/support/screen_probe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::attrAt;
using testing_support::attrsAre;
using testing_support::charAt;
using testing_support::DisplayTest;
using testing_support::rowText;
using testing_support::trimmedRow;

// Writes text through the platform console and reads the effect back from the video state, cells
// through the screen probes and the cursor through cursor(). That state is shared by the whole
// program, so a check that needs a blank screen calls resetVideo, and the tests place the cursor
// themselves before they write. The last test runs without the fixture and switches the console to
// Stream mode, where the bytes go to standard output and the image stays blank.
class ConsoleTest : public DisplayTest {};

// Row first, then column, both counted from 0, to compare directly with the pairs in the tests.
std::pair<int, int> cursor() {
    return {platform::video().cursorRow, platform::video().cursorColumn};
}

TEST_F(ConsoleTest, CharactersLandAtTheCursorAndKeepTheCellsAttribute) {
    // A scroll by 0 lines blanks the window, as in the BIOS call. Here it gives row 3 an attribute
    // of its own, which the write must leave in place.
    platform::biosScrollUp(0, 3, 0, 3, 79, 0x1E);
    platform::biosSetCursor(3, 5);
    platform::consoleWrite("abc");
    EXPECT_EQ(rowText(3, 5, 7), "abc");
    EXPECT_TRUE(attrsAre(3, 5, 7, 0x1E));
    EXPECT_EQ(cursor(), std::make_pair(3, 8));
    EXPECT_EQ(charAt(3, 4), ' ');
}

TEST_F(ConsoleTest, ControlCharactersMoveTheCursor) {
    const struct {
        const char* name;
        std::pair<int, int> from;
        std::string text;
        std::pair<int, int> to;
    } cases[] = {
        {"LF: column 0 of the next row", {4, 10}, "\n", {5, 0}},
        {"CR: column 0", {4, 10}, "\r", {4, 0}},
        {"BS: one column back", {4, 10}, "\b", {4, 9}},
        {"BS at column 0 stays", {4, 0}, "\b", {4, 0}},
        {"wrap after column 79", {4, 78}, "xy", {5, 0}},
        {"CR LF", {4, 10}, "\r\n", {5, 0}},
    };
    for (const auto& c : cases) {
        platform::resetVideo();
        platform::biosSetCursor(c.from.first, c.from.second);
        platform::consoleWrite(c.text.c_str());
        EXPECT_EQ(cursor(), c.to) << c.name;
    }
    // BS moves without erasing; the next character overwrites.
    platform::resetVideo();
    // "ab" leaves the cursor on column 2, BS takes it back to 1, and c replaces b.
    platform::biosSetCursor(2, 0);
    platform::consoleWrite("ab\bc");
    EXPECT_EQ(trimmedRow(2), "ac");
    // The wrapped character lands at the start of the next row.
    platform::resetVideo();
    platform::biosSetCursor(4, 79);
    platform::consoleWrite("pq");
    EXPECT_EQ(charAt(4, 79), 'p');
    EXPECT_EQ(charAt(5, 0), 'q');
}

TEST_F(ConsoleTest, BellRingsWithoutTouchingTheImage) {
    int rung = 0;
    // The hook lambda captures nothing, so it can reach the local count only through a variable
    // with static storage.
    static int* counter = nullptr;
    counter = &rung;
    platform::setBellHook([] { ++*counter; });
    platform::biosSetCursor(1, 1);
    // The count is a running total, so the test compares it with its value before the write.
    const int before = platform::bellCount();
    platform::consoleWrite("a\ab");
    // The hook goes before rung leaves scope; a later bell would otherwise write through a
    // dangling pointer.
    platform::setBellHook(nullptr);
    EXPECT_EQ(platform::bellCount(), before + 1);
    EXPECT_EQ(rung, 1);
    EXPECT_EQ(rowText(1, 1, 3), "ab ");
    EXPECT_EQ(cursor(), std::make_pair(1, 3));
}

TEST_F(ConsoleTest, WritingPastTheLastRowScrollsUp) {
    platform::biosSetCursor(0, 0);
    platform::consoleWrite("top");
    // Row 24 gets attribute 0x2F so that the test can see attributes move up together with the
    // characters.
    platform::biosScrollUp(0, 24, 0, 24, 79, 0x2F);
    platform::biosSetCursor(24, 0);
    platform::consoleWrite("last");
    platform::biosSetCursor(24, 78);
    // X and Y fill columns 78 and 79 of row 24. The wrap scrolls the screen by one row, so "last"
    // and "XY" end up on row 23 and Z lands at 24,0.
    platform::consoleWrite("XYZ");
    EXPECT_EQ(trimmedRow(0), "");
    EXPECT_EQ(rowText(23, 0, 3), "last");
    EXPECT_EQ(rowText(23, 78, 79), "XY");
    EXPECT_TRUE(attrsAre(23, 0, 79, 0x2F));
    EXPECT_EQ(charAt(24, 0), 'Z');
    // The row that scrolling brings in is blank with attribute 7, not the 0x2F of the row above.
    EXPECT_TRUE(attrsAre(24, 1, 79, 7));
    EXPECT_EQ(cursor(), std::make_pair(24, 1));
    // LF on the last row scrolls as well.
    platform::consoleWrite("\n");
    EXPECT_EQ(charAt(23, 0), 'Z');
    EXPECT_EQ(trimmedRow(24), "");
    EXPECT_EQ(cursor(), std::make_pair(24, 0));
}

TEST_F(ConsoleTest, PrintfFormatsAndCutsLongOutput) {
    platform::biosSetCursor(0, 0);
    platform::consolePrintf("%s=%d", "n", 42);
    EXPECT_EQ(trimmedRow(0), "n=42");
    platform::resetVideo();
    platform::biosSetCursor(0, 0);
    const std::string longText(1500, 'w');
    platform::consolePrintf("%s", longText.c_str());
    // 1023 characters: 12 full rows and 63 on the thirteenth.
    EXPECT_EQ(cursor(), std::make_pair(12, 63));
    EXPECT_EQ(charAt(12, 62), 'w');
    EXPECT_EQ(charAt(12, 63), ' ');
}

TEST(ConsoleStream, BytesGoToStandardOutputUnchanged) {
    platform::resetVideo();
    platform::setConsoleMode(platform::ConsoleMode::Stream);
    testing::internal::CaptureStdout();
    platform::consoleWrite("A\r\nB\bC\a");
    // Flushing before the capture ends makes sure that buffered bytes are part of what is
    // compared.
    platform::consoleFlush();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "A\r\nB\bC\a");
    EXPECT_EQ(rowText(0, 0, 3), "    ");
    EXPECT_EQ(platform::bellCount(), 1);
}

} // namespace
