// Typing, removing, undo and redo, and clearing, through the command table as keys come.
#include "tests/keywright/tui/workbench_fixture.h"

#include <gtest/gtest.h>

namespace {

using kwtest::ctrl;
using kwtest::keyText;
using kwtest::letter;
using tui::KeyKind;

// handleKey acts on the cipher letter at the cursor. The cursor counts letters only, so in this
// text Q is 0, X is 1, Z is 2 and the Q after the space is 3.
TEST(Typing, ALetterGoesToTheCursorLetterAndTheCursorMovesOn) {
    tui::WorkbenchState state = kwtest::stateFromText("QXZ QX\nZZQ");
    tui::handleKey(state, letter('e'));
    // keyText shows the plain letters in cipher order from A to Z, so index 16 is the place of Q
    // and index 23, filled below, that of X.
    EXPECT_EQ(keyText(state.key), "................e.........");
    EXPECT_EQ(state.status, "Q is e");
    EXPECT_EQ(state.cursor, 1u);
    tui::handleKey(state, letter('H')); // a capital is the same plain letter
    EXPECT_EQ(keyText(state.key), "................e......h..");
    EXPECT_EQ(state.cursor, 2u);
}

TEST(Typing, APlainLetterInUseIsTakenFromItsCipherLetter) {
    tui::WorkbenchState state = kwtest::stateFromText("QXZ QX\nZZQ");
    tui::handleKey(state, letter('e')); // Q
    // The first e moved the cursor on to X. A plain letter stands for one cipher letter at a time,
    // so giving it to X must empty Q's place.
    tui::handleKey(state, letter('e')); // X takes e from Q
    EXPECT_EQ(state.status, "e taken from Q");
    EXPECT_EQ(keyText(state.key), ".......................e..");
}

TEST(Typing, EveryChangeIsOneStepOfUndoAndRedo) {
    tui::WorkbenchState state = kwtest::stateFromText("QXZ QX\nZZQ");
    kwtest::typeText(state, "the"); // Q=t X=h Z=e, three steps
    // Back to the first Q by hand, since typing has carried the cursor past the solved letters.
    state.cursor = 0;
    tui::handleKey(state, letter('h')); // Q=h, taken from X: one step
    // Taking h from X left X open, so the cursor moved from 0 to 1. Left brings it back to Q, and
    // moving adds no step to the history.
    tui::handleKey(state, kwtest::key(KeyKind::Left));
    tui::handleKey(state, kwtest::key(KeyKind::Delete)); // Q removed
    tui::handleKey(state, ctrl('K'));                    // cleared
    EXPECT_EQ(keyText(state.key), "..........................");
    // The keys in the order the undos show them, newest first. Six changes were made, three typed,
    // one taken over, one removal and one clear, so there are six entries.
    const std::string history[] = {
        ".........................e", // before the clear (Q removed, Z=e)
        "................h........e", // before the removal
        "................t......h.e", // before Q took h
        "................t......h..", // before Z=e
        "................t.........", // before X=h
        "..........................", // before Q=t
    };
    for (const std::string& before : history) {
        tui::handleKey(state, ctrl('Z'));
        EXPECT_EQ(keyText(state.key), before);
    }
    // A seventh undo finds no step. It must also leave the redo steps alone, as the loop below
    // still needs them.
    tui::handleKey(state, ctrl('Z'));
    EXPECT_EQ(state.status, "Nothing to undo");
    // The key now stands at history[5], so the first redo leads to history[4] and the fifth to
    // history[0].
    for (int i = 4; i >= 0; --i) {
        tui::handleKey(state, ctrl('Y'));
        EXPECT_EQ(keyText(state.key), history[static_cast<std::size_t>(i)]);
    }
    // The sixth redo repeats the clear. Its result is not in the list, which holds only the keys
    // from before a change.
    tui::handleKey(state, ctrl('Y'));
    EXPECT_EQ(keyText(state.key), "..........................");
    tui::handleKey(state, ctrl('Y'));
    EXPECT_EQ(state.status, "Nothing to redo");
}

TEST(Typing, UndoPutsTheCursorWhereTheChangeWasMade) {
    tui::WorkbenchState state = kwtest::stateFromText("QXZ QX\nZZQ");
    // Letter 5 is the first Z of the second line; letter 6 is a Z too and letter 7 a Q.
    state.cursor = 5;
    tui::handleKey(state, letter('a'));
    EXPECT_EQ(state.cursor, 7u) << "on past the Z just given, to the open Q";
    tui::handleKey(state, ctrl('Z'));
    // The step remembers the place of the change, so the cursor returns to 5 and does not stay at
    // 7.
    EXPECT_EQ(state.cursor, 5u);
}

// The cursor looks forward for a letter whose place in the key is still open. If there is none it
// goes to the next letter, solved or not, and on the last letter it stays.
TEST(Typing, AfterALetterTheCursorGoesToTheNextOpenLetter) {
    struct Case {
        const char* what;
        const char* text;
        const char* known; // cipher and plain letters given before, in pairs
        std::size_t from;
        std::size_t to;
    };
    // In "QX ZQ" with X=a, the e goes to Q at 0; X at 1 is solved, so the cursor stops at Z,
    // letter 2. In "QXZ" with X and Z solved nothing later is open, so it goes just one on, to 1.
    const Case cases[] = {
        {"the next letter, still open", "QXZ QX", "", 0, 1},
        {"past a letter the same key gives", "QQX", "", 0, 2},
        {"past solved letters into the next word", "QX ZQ", "Xa", 0, 2},
        {"the next letter when every later one is solved", "QXZ", "XaZb", 0, 1},
        {"the last letter stays", "QXZ", "", 2, 2},
    };
    for (const Case& c : cases) {
        tui::WorkbenchState state = kwtest::stateFromText(c.text);
        // "XaZb" gives X=a and then Z=b. The loop moves two characters at a time, so the string
        // must have an even length or it would step over the ending zero.
        for (const char* pair = c.known; *pair != '\0'; pair += 2) {
            tui::assignLetter(state.key, pair[0], pair[1]);
        }
        state.cursor = c.from;
        tui::handleKey(state, letter('e'));
        EXPECT_EQ(state.cursor, c.to) << c.what;
    }
}

TEST(Typing, RetypingTheLetterThatIsThereIsNoStep) {
    tui::WorkbenchState state = kwtest::stateFromText("QXZ");
    tui::handleKey(state, letter('e'));
    tui::handleKey(state, kwtest::key(KeyKind::Left));
    tui::handleKey(state, letter('e'));
    EXPECT_EQ(state.status, "Q is e");
    // Had the second e been recorded as a step, this undo would leave the e in place and the one
    // below would still find something to undo.
    tui::handleKey(state, ctrl('Z'));
    EXPECT_EQ(keyText(state.key), "..........................") << "one undo takes the e";
    tui::handleKey(state, ctrl('Z'));
    EXPECT_EQ(state.status, "Nothing to undo");
}

// Backspace first steps back and then clears the letter it lands on. It steps back even when that
// letter has no plain letter, and at letter 0 it does nothing but say so.
TEST(Typing, BackspaceClearsTheLetterBeforeTheCursor) {
    struct Case {
        const char* what;
        const char* typed; // from the first letter on
        std::size_t from;
        int presses;
        std::size_t to;
        const char* key;
        const char* status;
    };
    // Letters Q0 X1 Z2 Q3
    const Case cases[] = {
        {"the letter just typed", "th", 2, 1, 1, "................t.........", "X removed"},
        {"twice: back over both", "th", 2, 2, 0, "..........................", "Q removed"},
        {"a letter without one: back only", "", 2, 1, 1, "..........................",
         "X has no plain letter yet"},
        {"nothing before the first letter", "t", 0, 1, 0, "................t.........",
         "No letter before the cursor (Del clears the one under it)"},
    };
    for (const Case& c : cases) {
        tui::WorkbenchState state = kwtest::stateFromText("QXZQ");
        kwtest::typeText(state, c.typed);
        // Set after the typing, which moves the cursor itself. In the first case "th" gives Q=t
        // and X=h; one press from 2 lands on X at 1, clears it and leaves only the t at index 16.
        state.cursor = c.from;
        for (int i = 0; i < c.presses; ++i) {
            tui::handleKey(state, kwtest::key(KeyKind::Backspace));
        }
        EXPECT_EQ(state.cursor, c.to) << c.what;
        EXPECT_EQ(keyText(state.key), c.key) << c.what;
        EXPECT_EQ(state.status, c.status) << c.what;
    }
    // The clearing is one step, undone with the cursor back on its letter.
    tui::WorkbenchState state = kwtest::stateFromText("QXZQ");
    kwtest::typeText(state, "th");
    tui::handleKey(state, kwtest::key(KeyKind::Backspace));
    // The cursor is moved away first, so that its return to 1 can only come from the undone step.
    state.cursor = 3;
    tui::handleKey(state, ctrl('Z'));
    EXPECT_EQ(keyText(state.key), "................t......h..");
    EXPECT_EQ(state.cursor, 1u);
}

// Space and Delete both clear the letter under the cursor and leave the cursor there, which is why
// the second press meets Q again.
TEST(Typing, RemovalKeysAndKeysThatChangeNothing) {
    for (const tui::KeyEvent removal : {letter(' '), kwtest::key(KeyKind::Delete)}) {
        tui::WorkbenchState state = kwtest::stateFromText("QXZ");
        tui::handleKey(state, letter('a'));
        tui::handleKey(state, kwtest::key(KeyKind::Left));
        tui::handleKey(state, removal);
        EXPECT_EQ(keyText(state.key), "..........................");
        EXPECT_EQ(state.status, "Q removed");
        tui::handleKey(state, removal);
        EXPECT_EQ(state.status, "Q has no plain letter yet");
        // The second removal changed nothing, so it is no step: one undo brings a back.
        tui::handleKey(state, ctrl('Z'));
        EXPECT_EQ(keyText(state.key), "................a.........");
    }
    tui::WorkbenchState state = kwtest::stateFromText("QXZ");
    tui::handleKey(state, ctrl('K'));
    EXPECT_EQ(state.status, "The key is empty already");
    // A digit is no plain letter: it changes nothing and adds no step, as the undo below shows.
    tui::handleKey(state, letter('1'));
    EXPECT_EQ(keyText(state.key), "..........................");
    tui::handleKey(state, ctrl('Z'));
    EXPECT_EQ(state.status, "Nothing to undo");
}

TEST(Typing, ATextWithoutLettersHasNothingToSolve) {
    tui::WorkbenchState state = kwtest::stateFromText("1234, 5678!\n");
    // Draws the screen anew at each call. The state is captured by reference, so a later call sees
    // what the keys have done since.
    const auto says = [&state] {
        for (const std::string& row : kwtest::screenRows(state)) {
            if (row.find("There is nothing to solve") != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(says()) << "at the start";
    // Typing, removing, moving, clicking and undoing must all cope with a text that has no letter
    // for the cursor to stand on.
    for (const tui::KeyEvent key :
         {letter('a'), letter(' '), kwtest::key(KeyKind::Enter), kwtest::key(KeyKind::Right),
          kwtest::key(KeyKind::PageDown), kwtest::key(KeyKind::Tab), kwtest::click(1, 1), ctrl('Z'),
          ctrl('K')}) {
        tui::handleKey(state, key);
    }
    EXPECT_EQ(keyText(state.key), "..........................");
    EXPECT_FALSE(tui::screenCursor(state));
    // The loop ended on Ctrl+K, so a letter is typed once more to see the message it brings.
    tui::handleKey(state, letter('a'));
    EXPECT_TRUE(says()) << "after a letter typed";
}

TEST(Typing, QuitKeys) {
    for (const char c : {'Q', 'C'}) {
        // A fresh state for each key, so that the second cannot pass on the flag the first one
        // set.
        tui::WorkbenchState state = kwtest::stateFromText("QXZ");
        tui::handleKey(state, ctrl(c));
        EXPECT_TRUE(state.quitting);
    }
}

} // namespace
