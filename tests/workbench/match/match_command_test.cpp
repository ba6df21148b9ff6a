// The whole Match command: the pattern typed, the search, and the screen it leaves behind.
#include "workbench/match/match_command.h"

#include "platform/video.h"
#include "tests/support/recording_keys.h"
#include "tests/support/screen_probe.h"
#include "tests/support/temp_file.h"
#include "workbench/core/main_screen.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace workbench {

namespace {

using testing_support::RecordingKeys;
using namespace testing_support;

// Runs the command against a small cipher text with the main screen already drawn. The keys are
// scripted and the word list is a file that the test writes into a temporary working directory, so
// each test decides whether a list exists.
class Match : public DisplayTest {
  protected:
    void SetUp() override {
        DisplayTest::SetUp();
        key_.fill(' ');
        const std::string cipher = "XQX QZ.";
        length_ = static_cast<int>(cipher.size());
        std::memcpy(cipher_.data(), cipher.data(), cipher.size());
        std::memcpy(plain_.data(), "      .", 7);
        // The command starts from a complete main screen, as some tests check which parts of it
        // are redrawn and which are left alone.
        redrawMainScreen(cipher_.data(), length_, key_, plain_.data());
    }

    bool match() {
        // 18 is the most letters the field takes. The array has 20 places, which leaves room for
        // the zero byte that ends the pattern.
        return matchCommand(pattern_.data(), 18, cipher_.data(), plain_.data(), key_, length_);
    }

    std::string plain() const {
        // The decipherment has no zero byte at its end, so the length must be given.
        return std::string(plain_.data(), static_cast<std::size_t>(length_));
    }

    TempDir dir_;
    // This must be declared after dir_, whose path it needs when it is built. Members are
    // destroyed in reverse order, so it also goes before the directory does.
    WorkingDirectory here_{dir_.path()};
    std::array<char, 20> pattern_{};
    KeyTable key_{};
    TextArray cipher_{};
    TextArray plain_{};
    int length_ = 0;
};

TEST_F(Match, AcceptedEntryIsInTheKeyAndTheRedrawnScreen) {
    // Both words have the form of XQX, with equal first and last letters. DID comes up first, the
    // space moves on to TOT, and a accepts it.
    dir_.write("03.dct", "DID\r\nTOT\r\n");
    RecordingKeys keys("xqx\r a");
    EXPECT_TRUE(match());
    EXPECT_STREQ(pattern_.data(), "XQX");
    EXPECT_EQ(key_['X' - 'A'], 't');
    EXPECT_EQ(key_['Q' - 'A'], 'o');
    // The accepted pairs go into the whole text, not just the matched word: the Q of "QZ." becomes
    // o as well, while Z stays blank.
    EXPECT_EQ(plain(), "tot o .");
    // The full redraw: the real key in rows 2 and 4, the decipherment, row 23 cleared.
    EXPECT_EQ(charAt(2, 18 + 2 * ('X' - 'A')), 't');
    EXPECT_EQ(charAt(4, 18 + 2 * ('t' - 'a')), 'X');
    EXPECT_EQ(rowText(7, 1, 7), "tot o .");
    EXPECT_EQ(rowText(1, 1, 16), "CIPHER LETTERS :");
    EXPECT_EQ(rowText(23, 1, 78), std::string(78, ' '));
}

TEST_F(Match, EndedBrowsingRedrawsTheRealKey) {
    dir_.write("03.dct", "DID\r\nTOT\r\n");
    RecordingKeys keys("xqx\r q");
    EXPECT_FALSE(match());
    // Three letters, Enter, the space and q make six reads. The sixth record, index 5, is the
    // screen while TOT was being tried.
    ASSERT_EQ(keys.seen().size(), 6u);
    EXPECT_EQ(keys.seen()[5].keyLetter('X'), 't');
    // The trial letters were on the screen but not in the key, so leaving without accepting has
    // nothing to undo there. The screen alone must be drawn again.
    EXPECT_EQ(key_['X' - 'A'], ' ');
    EXPECT_EQ(plain(), "      .");
    EXPECT_EQ(charAt(2, 18 + 2 * ('X' - 'A')), ' ');
    EXPECT_EQ(rowText(7, 1, 7), "      .");
    EXPECT_EQ(rowText(23, 1, 78), std::string(78, ' '));
}

TEST_F(Match, MissingListNoticeUntilAKey) {
    // One pair is assigned beforehand, so the test can also show that a failed search keeps the
    // key as it was.
    key_['Z' - 'A'] = 'q';
    showKeyAndPlain(key_, length_, plain_.data());
    // This is a copy of the display memory, whereas after, below, is a reference to the live one.
    // With a reference here the comparison would always succeed.
    const auto before = platform::video().memory;
    // The pattern has two letters and no list was written, so the search finds no file. The z is
    // the key that ends the notice.
    RecordingKeys keys("ab\rz");
    EXPECT_FALSE(match());
    // Rows 0 to 22 are as they were: the main screen is not redrawn.
    const auto& after = platform::video().memory;
    // A row takes 160 bytes, so 23 * 160 = 3680 bytes cover rows 0 to 22 and leave out the command
    // line in row 23.
    EXPECT_TRUE(std::equal(after.begin(), after.begin() + 23 * 160, before.begin()));
    ASSERT_EQ(keys.seen().size(), 4u);
    const std::string notice = "*** File does not exist. ***";
    // The piece of the row starts at column 1, so index 25 is column 26, where a centred line of
    // 28 characters begins: 40 - 14 = 26.
    EXPECT_EQ(keys.seen()[3].row(23, 1, 78).substr(25, notice.size()), notice);
    // The notice is still there after the key has been read, as the command returns without
    // clearing row 23.
    EXPECT_EQ(rowText(23, 26, 26 + 27), notice);
    EXPECT_TRUE(attrsAre(23, 26, 26 + 27, 224));
    EXPECT_EQ(rowText(23, 1, 25), std::string(25, ' '));
    EXPECT_EQ(key_['A' - 'A'], ' ');
    EXPECT_EQ(key_['Z' - 'A'], 'q');
    EXPECT_EQ(plain(), "      .");
}

} // namespace

} // namespace workbench
