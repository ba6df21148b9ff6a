// The command loop with a scripted keyboard on a small cipher text: what each command gets
// from the loop (the wait and the full redraw after a report, nothing after the others).
#include "model/key.h"
#include "platform/keyboard.h"
#include "platform/video.h"
#include "tests/support/recording_keys.h"
#include "tests/support/screen_probe.h"
#include "tests/support/scripted_keys.h"
#include "tests/support/state_from_text.h"
#include "tests/support/temp_file.h"
#include "workbench/commands/command_loop.h"
#include "workbench/core/main_screen.h"
#include "workbench/core/solver_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace workbench {

namespace {

using testing_support::attrAt;
using testing_support::charAt;
using testing_support::rowText;
using testing_support::ScriptedKeys;
namespace scan = testing_support::scan;

using testing_support::RecordingKeys;
using testing_support::Snapshot;

// The prompt is known by its text, the cursor two columns past the question mark (which is in
// column 9) and a cursor shape of 6 to 13; the wait after a report has another shape.
bool atCommandPrompt(const Snapshot& shot) {
    return shot.row(23).substr(1, 9) == "Command ?" && shot.video.cursorRow == 23 &&
           shot.video.cursorColumn == 11 && shot.video.cursorStart == 6 &&
           shot.video.cursorEnd == 13;
}

// The notice with its two blanks is 27 characters, columns 27 to 53. The cursor shape 13 to 13
// tells this wait from the command prompt.
bool atAnyKeyWait(const Snapshot& shot) {
    return shot.row(23).substr(27, 27) == " Press ANY key when ready. " &&
           shot.video.cursorStart == 13 && shot.video.cursorEnd == 13;
}

// Three cipher letters, so each can be followed by eye: X is at 0, 6 and 10, Q at 1, 5 and 9, Z at
// 2, 4 and 12. The tests expect a text of 15 characters, the line's end counting as one blank.
constexpr const char* sampleText = "XQZ ZQX, QX Z.\n";

// Each test starts with the sample read and the cipher screen drawn, because drawing it is left to
// the caller of the loop. dir belongs to the fixture and so outlives a WorkingDirectory local to a
// test.
class CommandLoopTest : public testing_support::DisplayTest {
  protected:
    void SetUp() override {
        DisplayTest::SetUp();
        state = std::make_unique<SolverState>();
        testing_support::readStateFromText(sampleText, *state, "puzzle.txt");
        drawCipherScreen(state->cipherText.data(), state->textLength);
    }

    std::string plain() const { return std::string(state->plainText.data(), state->textLength); }

    testing_support::TempDir dir;
    std::unique_ptr<SolverState> state;
};

struct ReportCase {
    int scanCode;
    const char* heading; // nullptr: the report takes no heading
};

// Runs each report from the prompt and looks at the screens by their place in the sequence of
// reads: prompt, wait, prompt again with everything redrawn.
TEST_F(CommandLoopTest, EachReportIsFollowedByTheAnyKeyWaitAndTheFullRedraw) {
    const ReportCase cases[] = {
        {scan::f1, "SUGGESTIONS FOR REMAINING LETTERS."},
        {scan::f2, "ALL LETTERS IN ALPHABETICAL ORDER."},
        {scan::f3, "ALL LETTERS IN FREQUENCY ORDER."},
        {scan::f4, "ALL FIRST LETTERS IN FREQUENCY ORDER."},
        {scan::f5, "ALL LAST LETTERS IN FREQUENCY ORDER."},
        {scan::f6, "ALL SINGLE WORDS IN FREQUENCY ORDER."},
        {scan::f7, nullptr},
        {scan::f8, nullptr},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE("scan code " + std::to_string(c.scanCode));
        // X reads as o, so the redraw has a decipherment to show. The key is set directly, so
        // applyKey must bring the plain text into step.
        state->keyTable['X' - 'A'] = 'o';
        model::applyKey(state->textLength, state->cipherText.data(), state->plainText.data(),
                        state->keyTable);
        ScriptedKeys keys;
        // The report, a function key at the wait (its scan byte is then passed over), quit.
        keys.extended(c.scanCode).extended(scan::f9).extended(scan::shiftF1);
        RecordingKeys recorder(keys);
        runCommandLoop(*state);
        EXPECT_EQ(keys.remaining(), 0u);
        // Reads: the command key (two bytes), the wait (one), then the prompt again.
        ASSERT_GE(recorder.seen().size(), 4u);
        EXPECT_TRUE(atCommandPrompt(recorder.seen()[0]));
        // Reads 0 and 1 take the command key's two bytes. Read 2 is the wait and takes the 0 of
        // F9, so read 3, back at the prompt, gets F9's 67 as an ordinary key that does nothing.
        const Snapshot& wait = recorder.seen()[2];
        EXPECT_TRUE(atAnyKeyWait(wait));
        EXPECT_NE(wait.row(1).substr(1, 16), "CIPHER LETTERS :") << "the report has the screen";
        const Snapshot& back = recorder.seen()[3];
        EXPECT_TRUE(atCommandPrompt(back));
        EXPECT_EQ(back.row(1).substr(1, 16), "CIPHER LETTERS :");
        EXPECT_EQ(back.row(6).substr(1, 14), "XQZ ZQX, QX Z.");
        EXPECT_EQ(back.row(7).substr(1, 14), "o     o,  o  .");
        EXPECT_EQ(static_cast<unsigned char>(back.row(0)[0]), 218);
        EXPECT_EQ(back.row(19).substr(1, 29), "CIPHER TEXT FILE : puzzle.txt");
        // SetUp runs once for the test, not for each case, so the key and the plain text are
        // emptied here for the next report.
        state->keyTable.fill(' ');
        model::applyKey(state->textLength, state->cipherText.data(), state->plainText.data(),
                        state->keyTable);
    }
}

// The letters are typed small, but the pair holds the cipher letter as a capital. The screen at
// the last read already shows the new letter, and e's place in the inverse row, column 18 + 2 * 4
// = 26, holds Q.
TEST_F(CommandLoopTest, SelectAssignsAndGoesStraightBackToThePrompt) {
    ScriptedKeys keys;
    keys.extended(scan::f10).type("qe").extended(scan::shiftF1);
    RecordingKeys recorder(keys);
    runCommandLoop(*state);
    EXPECT_EQ(keys.remaining(), 0u);
    EXPECT_EQ(state->keyTable['Q' - 'A'], 'e');
    EXPECT_EQ(state->selectedCipher, 'Q');
    EXPECT_EQ(state->selectedPlain, 'e');
    EXPECT_EQ(plain(), " e   e , e   . ");
    const Snapshot& last = recorder.seen().back();
    EXPECT_TRUE(atCommandPrompt(last));
    EXPECT_EQ(last.row(7).substr(1, 14), " e   e , e   .");
    EXPECT_EQ(last.row(4)[18 + 2 * ('e' - 'a')], 'Q');
}

// Every read is checked, the second bytes of extended keys included: the display must equal the
// first screen byte for byte. Bells are compared with the count taken before the run, not with
// zero.
TEST_F(CommandLoopTest, OtherKeysAtThePromptChangeNothing) {
    ScriptedKeys keys;
    keys.type("aZ5\r\x1b ").extended(scan::up).extended(scan::f11).extended(scan::f12);
    keys.extended(94).extended(104).extended(scan::shiftF5).extended(scan::shiftF1);
    const KeyTable keyBefore = state->keyTable;
    const std::string plainBefore = plain();
    const int bells = platform::bellCount();
    RecordingKeys recorder(keys);
    runCommandLoop(*state);
    EXPECT_EQ(keys.remaining(), 0u);
    EXPECT_EQ(state->keyTable, keyBefore);
    EXPECT_EQ(plain(), plainBefore);
    EXPECT_EQ(platform::bellCount(), bells);
    for (const Snapshot& shot : recorder.seen()) {
        EXPECT_TRUE(atCommandPrompt(shot));
        EXPECT_EQ(shot.video.memory, recorder.seen().front().video.memory);
    }
}

// The redraw after F2 is the point. Were the pair still (X, e), putting it into the text again
// would turn each y back into e; with the pair blank, Caesar's X to y, Q to r and Z to a all stay.
TEST_F(CommandLoopTest, CaesarResetsThePairSoARedrawKeepsItsKey) {
    ScriptedKeys keys;
    keys.extended(scan::f10).type("xe");    // X -> e, the pair (X, e)
    keys.extended(scan::shiftF2).type("q"); // Caesar left on its first shift: X -> y
    keys.extended(scan::f2).type("k");      // a report and its redraw
    keys.extended(scan::shiftF1);
    RecordingKeys recorder(keys);
    runCommandLoop(*state);
    EXPECT_EQ(keys.remaining(), 0u);
    EXPECT_EQ(state->selectedCipher, ' ');
    EXPECT_EQ(state->selectedPlain, ' ');
    EXPECT_EQ(state->keyTable['X' - 'A'], 'y');
    EXPECT_EQ(plain(), "yra ary, ry a. ");
    EXPECT_EQ(recorder.seen().back().row(7).substr(1, 14), "yra ary, ry a.");
}

// Saves, clears and saves again, so the file shows both states: first t at 2, 4 and 12 where the
// cipher has Z, then punctuation alone. The save goes to the working directory, hence the move
// into dir.
TEST_F(CommandLoopTest, ClearAndSaveDrawTheirOwnAndGetNoWait) {
    testing_support::WorkingDirectory inside(dir.path());
    ScriptedKeys keys;
    keys.extended(scan::f10).type("zt");
    keys.extended(scan::shiftF4);
    keys.extended(scan::shiftF3);
    keys.extended(scan::shiftF4);
    keys.extended(scan::shiftF1);
    RecordingKeys recorder(keys);
    runCommandLoop(*state);
    EXPECT_EQ(keys.remaining(), 0u);
    EXPECT_EQ(dir.read("solution.sln"), "  t t  ,    t. \r\n       ,     . \r\n");
    EXPECT_EQ(state->selectedCipher, ' ');
    for (const Snapshot& shot : recorder.seen()) {
        EXPECT_FALSE(atAnyKeyWait(shot));
    }
}

// The label takes columns 1 to 19, so the name starts at 20 and has 59 columns before the frame in
// column 79. Of 200 letters 59 are shown, and the frame cell keeps its character and attribute.
TEST_F(CommandLoopTest, ALongFileNameStopsBeforeTheFrame) {
    initSolverState(*state, std::string(200, 'n').c_str());
    drawCipherScreen(state->cipherText.data(), state->textLength);
    ScriptedKeys keys;
    keys.extended(scan::shiftF1);
    runCommandLoop(*state);
    EXPECT_EQ(rowText(19, 20, 78), std::string(59, 'n'));
    EXPECT_EQ(charAt(19, 79), 179);
    EXPECT_EQ(attrAt(19, 79), 10);
    EXPECT_EQ(attrAt(19, 20), 10);
}

} // namespace

} // namespace workbench
