// Select, Clear, Caesar and Save on the in-memory display with a scripted keyboard.
#include "model/key.h"
#include "platform/keyboard.h"
#include "platform/video.h"
#include "tests/support/recording_keys.h"
#include "tests/support/screen_probe.h"
#include "tests/support/scripted_keys.h"
#include "tests/support/temp_file.h"
#include "workbench/commands/key_editing.h"
#include "workbench/core/main_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace workbench {

namespace {

using testing_support::attrAt;
using testing_support::charAt;
using testing_support::RecordingKeys;
using testing_support::rowText;
using testing_support::ScriptedKeys;
namespace scan = testing_support::scan;

// Holds a key, a cipher text and its decipherment as plain arrays, without a solver state or the
// command loop, so each command can be called directly. In the text X is at 0 and 5, Y at 1 and 8,
// Z at 2 and 10, A at 4.
class KeyEditingTest : public testing_support::DisplayTest {
  protected:
    void SetUp() override {
        DisplayTest::SetUp();
        keyTable.fill(' ');
        cipherText.fill(' ');
        plainText.fill(' ');
        const std::string text = "XYZ AX, Y'Z.";
        for (std::size_t i = 0; i < text.size(); ++i) {
            cipherText[i] = text[i];
            // Undeciphered letters start blank while blanks and punctuation are copied, since
            // applyKey writes at letter positions only and would not supply them later.
            const bool letter = text[i] >= 'A' && text[i] <= 'Z';
            plainText[i] = letter ? ' ' : text[i];
        }
        textLength = static_cast<int>(text.size());
        drawCipherScreen(cipherText.data(), textLength);
    }

    // What the command loop does for Select.
    void select() {
        // The pair must be set first: the substitution rewrites only the places of the cipher
        // letter just chosen, and the display is then drawn from the updated key and text.
        selectLetters(selectedCipher, selectedPlain, keyTable);
        model::substituteLetter(textLength, cipherText.data(), plainText.data(), selectedCipher,
                                selectedPlain);
        showKeyAndPlain(keyTable, textLength, plainText.data());
    }

    // Sets an entry without the prompts or their check for a letter already in use, and leaves the
    // selected pair as it was, so a test can prepare a key before the command it examines.
    void give(char cipher, char plain) {
        keyTable[cipher - 'A'] = plain;
        model::applyKey(textLength, cipherText.data(), plainText.data(), keyTable);
        showKeyAndPlain(keyTable, textLength, plainText.data());
    }

    std::string plain() const { return std::string(plainText.data(), textLength); }
    std::string key() const { return std::string(keyTable.data(), model::alphabetSize); }
    // Row 4 has a place for each plain letter, two columns apart from column 18, so e is at 26.
    // Row 2 is spaced the same way by cipher letter.
    static int inverseColumn(char plainLetter) { return 18 + 2 * (plainLetter - 'a'); }

    KeyTable keyTable{};
    TextArray cipherText{};
    TextArray plainText{};
    int textLength = 0;
    char selectedCipher = ' ';
    char selectedPlain = ' ';
};

TEST_F(KeyEditingTest, SelectPromptsEchoesAndAssigns) {
    ScriptedKeys keys;
    keys.type("x").type("e");
    RecordingKeys recorder(keys);
    select();
    // One screen per key, each taken before that key is handed over. The echo of the last key is
    // therefore in no snapshot and is read from the live display below.
    ASSERT_EQ(recorder.seen().size(), 2u);
    EXPECT_EQ(recorder.seen()[0].trimmed(23, 1, 78), "Cipher letter ?");
    EXPECT_EQ(recorder.seen()[1].trimmed(23, 1, 78), "Cipher letter ? x   Text letter ?");
    EXPECT_EQ(rowText(23, 1, 35), "Cipher letter ? x   Text letter ? e");
    EXPECT_EQ(attrAt(23, 1), 10);
    EXPECT_EQ(attrAt(23, 21), 10);
    EXPECT_EQ(keyTable['X' - 'A'], 'e');
    EXPECT_EQ(selectedCipher, 'X');
    EXPECT_EQ(selectedPlain, 'e');
    EXPECT_EQ(plain(), "e    e,  ' .");
    EXPECT_EQ(charAt(2, 18 + 2 * ('X' - 'A')), 'e');
    EXPECT_EQ(charAt(4, inverseColumn('e')), 'X');
}

TEST_F(KeyEditingTest, SelectPassesOverKeysOutsideEachPromptsSet) {
    ScriptedKeys keys;
    // Only small letters count here: the capital X, the digit, the blank, Enter and both bytes of
    // F10 are passed over without a bell. The blank is refused at this first prompt only; at the
    // second it takes a letter away.
    keys.type("X7 \r").extended(scan::f10).type("y");
    keys.type("E\x1b").extended(scan::f1).type("t");
    const int bells = platform::bellCount();
    select();
    EXPECT_EQ(keys.remaining(), 0u);
    EXPECT_EQ(platform::bellCount(), bells);
    EXPECT_EQ(keyTable['Y' - 'A'], 't');
    EXPECT_EQ(rowText(23, 17, 17), "y");
    EXPECT_EQ(rowText(23, 35, 35), "t");
}

// Three rounds of two keys give six reads and two bells. The third read shows a fresh prompt, with
// nothing left of the refused answers, and only the accepted pair remains selected.
TEST_F(KeyEditingTest, LetterInUseIsRefusedWithItsLetterAndTheBellThenAskedAgain) {
    give('X', 'e');
    // Y -> e is refused (e is X's), then X -> e is refused too (X's own entry), then Y -> t.
    ScriptedKeys keys;
    keys.type("ye").type("xe").type("yt");
    RecordingKeys recorder(keys);
    const int bells = platform::bellCount();
    select();
    EXPECT_EQ(platform::bellCount(), bells + 2);
    ASSERT_EQ(recorder.seen().size(), 6u);
    EXPECT_EQ(recorder.seen()[2].trimmed(23, 1, 78), "Cipher letter ?");
    EXPECT_EQ(keyTable['X' - 'A'], 'e');
    EXPECT_EQ(keyTable['Y' - 'A'], 't');
    EXPECT_EQ(selectedCipher, 'Y');
    EXPECT_EQ(selectedPlain, 't');
    EXPECT_EQ(plain(), "et   e, t' .");
}

// The message fills columns 1 to 13 and the letter stands in 14, in attribute 7 where the prompts
// have 10. The frame cells at both ends of the row must survive.
TEST_F(KeyEditingTest, AlreadyUsedShowsTheLetterAfterTheMessage) {
    const int bells = platform::bellCount();
    reportAlreadyUsed('q');
    EXPECT_EQ(rowText(23, 1, 15), "Already used q ");
    EXPECT_EQ(attrAt(23, 1), 7);
    EXPECT_EQ(attrAt(23, 14), 7);
    EXPECT_EQ(platform::bellCount(), bells + 1);
    EXPECT_EQ(charAt(23, 0), 179);
    EXPECT_EQ(charAt(23, 79), 179);
}

TEST_F(KeyEditingTest, MovingALetterFreesTheOldOne) {
    give('X', 'e');
    ScriptedKeys keys;
    // One script serves both calls. The second works only if moving X to t has freed e: otherwise
    // e would be refused, the prompt would ask again and the script would run dry.
    keys.type("xt").type("ze");
    select();
    EXPECT_EQ(plain(), "t    t,  ' .");
    EXPECT_EQ(charAt(4, inverseColumn('t')), 'X');
    EXPECT_EQ(charAt(4, inverseColumn('e')), ' ');
    select();
    EXPECT_EQ(plain(), "t e  t,  'e.");
    EXPECT_EQ(charAt(4, inverseColumn('e')), 'Z');
}

// A blank as the text letter empties X's entry and its places in the text, while Y keeps h in the
// key, the text and the inverse row. The pair stays (X, blank), so the cipher letter is still
// noted.
TEST_F(KeyEditingTest, BlankTakesALetterAway) {
    give('X', 'e');
    give('Y', 'h');
    ScriptedKeys keys;
    keys.type("x ");
    select();
    EXPECT_EQ(keyTable['X' - 'A'], ' ');
    EXPECT_EQ(selectedCipher, 'X');
    EXPECT_EQ(selectedPlain, ' ');
    EXPECT_EQ(plain(), " h    , h' .");
    EXPECT_EQ(rowText(7, 1, 12), " h    , h' .");
    EXPECT_EQ(charAt(4, inverseColumn('e')), ' ');
    EXPECT_EQ(charAt(4, inverseColumn('h')), 'Y');
    EXPECT_EQ(charAt(2, 18 + 2 * ('X' - 'A')), ' ');
}

// Q does not occur in the text, so the substitution finds nothing to rewrite, yet the key is still
// assigned and both key rows show it.
TEST_F(KeyEditingTest, CipherLetterNotInTheTextChangesOnlyTheKeyRows) {
    ScriptedKeys keys;
    keys.type("qa");
    const std::string before = plain();
    select();
    EXPECT_EQ(plain(), before);
    EXPECT_EQ(charAt(2, 18 + 2 * ('Q' - 'A')), 'a');
    EXPECT_EQ(charAt(4, inverseColumn('a')), 'Q');
}

TEST_F(KeyEditingTest, ClearEmptiesTheKeyAndKeepsThePunctuation) {
    give('X', 'e');
    give('A', 'o');
    selectedCipher = 'A';
    selectedPlain = 'o';
    plainText[1] = 'K'; // a capital in the decipherment goes as well
    clearKey(keyTable, plainText.data(), textLength, selectedCipher, selectedPlain);
    EXPECT_EQ(key(), std::string(model::alphabetSize, ' '));
    EXPECT_EQ(plain(), "      ,  ' .");
    EXPECT_EQ(selectedCipher, ' ');
    EXPECT_EQ(selectedPlain, ' ');
    EXPECT_EQ(rowText(7, 1, 12), "      ,  ' .");
    // The 26 entries stand in every second column from 18 to 18 + 2 * 25 = 68, which makes 51
    // columns with the gaps.
    EXPECT_EQ(rowText(2, 18, 68), std::string(51, ' '));
    for (int j = 0; j < model::alphabetSize; ++j) {
        EXPECT_EQ(charAt(4, 18 + 2 * j), ' ');
    }
}

// Steps 1 to 25 shift the alphabet, A becoming b at step 1 and z at step 25. Steps 26 to 51 run it
// backwards, A starting at z, then a at step 27 and y at step 51.
struct CaesarCase {
    int step;
    const char* key; // the key left in force, entries A..Z
};

// The cases lie at the ends of the two runs of keys and on both sides of the change between them,
// where a miscounted step would show.
TEST_F(KeyEditingTest, CaesarStopsAtTheStepWhereAKeyOtherThanSpaceIsPressed) {
    const CaesarCase cases[] = {
        {1, "bcdefghijklmnopqrstuvwxyza"},  {25, "zabcdefghijklmnopqrstuvwxy"},
        {26, "zyxwvutsrqponmlkjihgfedcba"}, {27, "azyxwvutsrqponmlkjihgfedcb"},
        {51, "yxwvutsrqponmlkjihgfedcbaz"},
    };
    for (const CaesarCase& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        ScriptedKeys keys;
        // The first key is shown before any key is read, so stopping at step n takes n - 1 spaces:
        // 25 of them lead to step 26, where q ends the sweep.
        keys.type(std::string(c.step - 1, ' ')).type("q");
        selectedCipher = 'X';
        selectedPlain = 'e';
        caesarSweep(keyTable, cipherText.data(), plainText.data(), textLength);
        EXPECT_EQ(keys.remaining(), 0u);
        EXPECT_EQ(key(), c.key);
        std::string expected;
        for (int i = 0; i < textLength; ++i) {
            const char ch = cipherText[i];
            // The expected text is worked out from the case's own key, not with applyKey, so the
            // two can disagree.
            expected.push_back(ch >= 'A' && ch <= 'Z' ? c.key[ch - 'A'] : ch);
        }
        EXPECT_EQ(plain(), expected);
        EXPECT_EQ(rowText(7, 1, textLength), expected);
        EXPECT_EQ(rowText(2, 18, 68).substr(0, 3), (std::string{c.key[0], ' ', c.key[1]}));
        EXPECT_EQ(rowText(23, 18, 61), "Continue = space bar,  abort = any other key");
        EXPECT_EQ(attrAt(23, 18), 7);
        // The command leaves the pair alone; the loop is the one that resets it.
        EXPECT_EQ(selectedCipher, 'X');
    }
}

// The sweep reads one key at each step, the last included. The 51st space ends it although a space
// elsewhere means go on, and the q is left unread.
TEST_F(KeyEditingTest, CaesarEndsAfterStep51WhateverTheKey) {
    ScriptedKeys keys;
    keys.type(std::string(51, ' ')).type("q");
    caesarSweep(keyTable, cipherText.data(), plainText.data(), textLength);
    EXPECT_EQ(keys.remaining(), 1u);
    EXPECT_EQ(key(), "yxwvutsrqponmlkjihgfedcbaz");
}

// The space leads to step 2, where the 0 of F1 is not a space and ends the sweep. Its 59 stays in
// the script for whoever reads next.
TEST_F(KeyEditingTest, CaesarEndedByAFunctionKeyLeavesItsScanByteWaiting) {
    ScriptedKeys keys;
    keys.type(" ").extended(scan::f1);
    caesarSweep(keyTable, cipherText.data(), plainText.data(), textLength);
    EXPECT_EQ(keys.remaining(), 1u);
    EXPECT_EQ(key(), "cdefghijklmnopqrstuvwxyzab");
}

// The q stands at a place of Y, which has no entry, so it becomes blank; the old decipherment does
// not show through where the key is empty.
TEST_F(KeyEditingTest, ApplyKeyRewritesOnlyLetterPositions) {
    keyTable['X' - 'A'] = 'a';
    keyTable['Z' - 'A'] = 'c';
    plainText[1] = 'q';
    model::applyKey(textLength, cipherText.data(), plainText.data(), keyTable);
    EXPECT_EQ(plain(), "a c  a,  'c.");
}

// dir is a member and each test's WorkingDirectory a local, so the test has left the directory
// before it is removed.
class SaveTest : public KeyEditingTest {
  protected:
    testing_support::TempDir dir;
};

TEST_F(SaveTest, EachSaveAppendsTheDeciphermentAsOneCrLfLine) {
    testing_support::WorkingDirectory inside(dir.path());
    dir.write("solution.sln", "earlier line\r\n");
    give('X', 'e');
    // A successful save must draw nothing, so the whole image, attributes included, is kept for
    // comparison.
    const std::string screenBefore(platform::video().memory.begin(),
                                   platform::video().memory.end());
    EXPECT_TRUE(saveSolution(plainText.data(), textLength));
    EXPECT_TRUE(saveSolution(plainText.data(), textLength));
    EXPECT_EQ(dir.read("solution.sln"), "earlier line\r\ne    e,  ' .\r\ne    e,  ' .\r\n");
    EXPECT_EQ(std::string(platform::video().memory.begin(), platform::video().memory.end()),
              screenBefore);
}

TEST_F(SaveTest, LongTextIsOneUnbrokenLineAndAnEmptyTextAnEmptyLine) {
    testing_support::WorkingDirectory inside(dir.path());
    TextArray full{};
    full.fill('w');
    // The comma marks one position: 100 letters, the comma and 367 letters make the full 468, so a
    // lost or moved character would show, as would a break inserted in the line.
    full[100] = ',';
    EXPECT_TRUE(saveSolution(full.data(), textCapacity));
    EXPECT_TRUE(saveSolution(full.data(), 0));
    const std::string expected = std::string(100, 'w') + "," + std::string(367, 'w') + "\r\n\r\n";
    EXPECT_EQ(dir.read("solution.sln"), expected);
}

TEST_F(SaveTest, FailureShowsANoticeWaitsForAKeyAndChangesNothingElse) {
    testing_support::WorkingDirectory inside(dir.path());
    // A directory of that name cannot be opened as a file for writing, so the save fails at the
    // start, whatever rights the user has.
    std::filesystem::create_directory(dir.file("solution.sln"));
    give('X', 'e');
    const std::string before = plain();
    ScriptedKeys keys;
    keys.extended(scan::f2);
    EXPECT_FALSE(saveSolution(plainText.data(), textLength));
    // The wait takes one byte, the 0 of F2, and leaves its 60 unread.
    EXPECT_EQ(keys.remaining(), 1u);
    const std::string notice = "*** Unable to save solution.sln ***";
    // The notice has 35 characters, so it starts at 40 - 17 = 23 and ends at 57.
    const int column = 40 - static_cast<int>(notice.size()) / 2;
    EXPECT_EQ(rowText(23, column, column + static_cast<int>(notice.size()) - 1), notice);
    EXPECT_EQ(attrAt(23, column), 224);
    EXPECT_EQ(plain(), before);
    EXPECT_EQ(keyTable['X' - 'A'], 'e');
    EXPECT_EQ(platform::video().cursorStart, 6);
    EXPECT_EQ(platform::video().cursorEnd, 13);
}

TEST_F(SaveTest, WriteThatCannotCompleteIsAFailure) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no device that refuses writes here";
    }
    testing_support::WorkingDirectory inside(dir.path());
    // /dev/full opens normally but refuses what is written to it, so the failure comes after the
    // opening, unlike in the test before. It is a Linux device, hence the skip where it does not
    // exist.
    std::filesystem::create_symlink("/dev/full", dir.file("solution.sln"));
    ScriptedKeys keys;
    keys.type("k");
    EXPECT_FALSE(saveSolution(plainText.data(), textLength));
    EXPECT_EQ(keys.remaining(), 0u);
    EXPECT_EQ(attrAt(23, 40), 224);
}

} // namespace

} // namespace workbench
