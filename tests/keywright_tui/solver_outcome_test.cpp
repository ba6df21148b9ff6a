// What the solver's answer does: a hint is one letter, a solve the whole key, each one step;
// an answer to a key that has changed since is not taken; dropped letters are said.
#include "keywright/tui/solver_outcome.h"
#include "tests/keywright_tui/workbench_fixture.h"

#include <gtest/gtest.h>

namespace {

using kwtest::keyText;

// A solver result whose best reading is key (26 characters, '.' for a letter not in the text).
solver::Result resultWith(const std::string& key) {
    // The place in the string is the cipher letter, A to Z, and '.' becomes 0, the solver's mark
    // for no letter. The string must have at least 26 characters, since the loop reads that many
    // unchecked.
    solver::Result result;
    result.outcome = solver::Outcome::Solved;
    solver::Reading reading;
    for (std::size_t i = 0; i < 26; ++i) {
        reading.key[i] = key[i] == '.' ? 0 : key[i];
    }
    result.readings.push_back(reading);
    return result;
}

// Pairs the answer with the key as it is at the time of the call. Call it before changing the
// state's key to get an outdated answer, and after to get a current one.
tui::SolverOutcome outcomeOf(const tui::WorkbenchState& state, tui::SolverAim aim, char hint,
                             const std::string& key) {
    return tui::SolverOutcome{tui::SolverWish{aim, hint}, state.key, resultWith(key)};
}

// QXZ read as "the": Q=t, X=h, Z=e.
const std::string solved = "................t......h.e";

// The reading also knows Q=t and Z=e, but a hint may only set the letter that was asked for, so
// place 23, X, is the one that changes.
TEST(SolverOutcome, AHintGivesOneLetterAsOneStep) {
    tui::WorkbenchState state = kwtest::stateFromText("QXZ");
    tui::applySolverOutcome(state, outcomeOf(state, tui::SolverAim::Hint, 'X', solved));
    EXPECT_EQ(keyText(state.key), ".......................h..");
    EXPECT_EQ(state.status, "Hint: X is h");
    tui::handleKey(state, kwtest::ctrl('Z'));
    EXPECT_EQ(keyText(state.key), "..........................");
}

// One plain letter cannot stand for two cipher letters, so giving h to X has to empty Q. The
// status names Q, so that the loss is not silent.
TEST(SolverOutcome, AHintTakesTheLetterFromAnotherCipherLetter) {
    tui::WorkbenchState state = kwtest::stateFromText("QXZ");
    kwtest::typeText(state, "h"); // Q=h, which the solver gives X
    tui::applySolverOutcome(state, outcomeOf(state, tui::SolverAim::Hint, 'X', solved));
    EXPECT_EQ(keyText(state.key), ".......................h..");
    EXPECT_EQ(state.status, "Hint: X is h (taken from Q)");
}

// The typed t is a step of its own. Undoing the solve must therefore return to Q=t, not to the
// empty key.
TEST(SolverOutcome, ASolveGivesTheWholeKeyAsOneStep) {
    tui::WorkbenchState state = kwtest::stateFromText("QXZ");
    kwtest::typeText(state, "t");
    tui::applySolverOutcome(state, outcomeOf(state, tui::SolverAim::Solve, 0, solved));
    EXPECT_EQ(keyText(state.key), solved);
    EXPECT_NE(state.status.find("Solved"), std::string::npos);
    tui::handleKey(state, kwtest::ctrl('Z'));
    EXPECT_EQ(keyText(state.key), "................t.........");
}

TEST(SolverOutcome, DroppedLettersAreSaid) {
    tui::WorkbenchState state = kwtest::stateFromText("QXZ");
    kwtest::typeText(state, "q");
    tui::SolverOutcome outcome = outcomeOf(state, tui::SolverAim::Solve, 0, solved);
    // resultWith reports no dropped letters, so the entry is added by hand: Q=q was typed, but the
    // reading has Q=t.
    outcome.result.dropped.push_back({'Q', 'q', solver::DropReason::NotInText});
    tui::applySolverOutcome(state, outcome);
    EXPECT_EQ(keyText(state.key), solved);
    EXPECT_NE(state.status.find("dropped to find a reading: Q=q"), std::string::npos)
        << state.status;
}

TEST(SolverOutcome, AnAnswerToAnOlderKeyIsNotTaken) {
    struct Case {
        tui::SolverAim aim;
        const char* again;
    };
    for (const Case& c :
         {Case{tui::SolverAim::Hint, "Ctrl-T"}, Case{tui::SolverAim::Solve, "Ctrl-X"}}) {
        tui::WorkbenchState state = kwtest::stateFromText("QXZ");
        // The outcome has to be made before the typing below, so that it carries the empty key
        // while the state moves on to Q=a. The typed letter must survive, and the status names the
        // key to press to ask again.
        const tui::SolverOutcome outcome = outcomeOf(state, c.aim, 'Q', solved);
        kwtest::typeText(state, "a"); // the key changes while the solver works
        tui::applySolverOutcome(state, outcome);
        EXPECT_EQ(keyText(state.key), "................a.........");
        EXPECT_NE(state.status.find(c.again), std::string::npos) << state.status;
    }
}

TEST(SolverOutcome, NoReadingAndNoLetter) {
    tui::WorkbenchState state = kwtest::stateFromText("QXZ");
    // The empty braces give a result without readings, which is a different case from the one
    // below: there a reading exists, but it has no letter for Q. Each has its own message, and
    // neither touches the key.
    tui::SolverOutcome none{tui::SolverWish{tui::SolverAim::Solve, 0}, state.key, {}};
    tui::applySolverOutcome(state, none);
    EXPECT_EQ(state.status, "The solver found no reading");
    tui::applySolverOutcome(
        state, outcomeOf(state, tui::SolverAim::Hint, 'Q', ".........................."));
    EXPECT_EQ(state.status, "The solver has no letter for Q");
    EXPECT_EQ(keyText(state.key), "..........................");
}

// handleKey only records the wish in solverWanted; no solver runs in this test, so the first wish
// stays open. Ctrl-X must then leave it a hint for Q, the letter under the cursor, and not replace
// it with a solve.
TEST(SolverOutcome, TheKeysAskForTheSolverOnce) {
    tui::WorkbenchState state = kwtest::stateFromText("QXZ");
    tui::handleKey(state, kwtest::ctrl('T'));
    ASSERT_TRUE(state.solverWanted);
    EXPECT_EQ(state.solverWanted->aim, tui::SolverAim::Hint);
    EXPECT_EQ(state.solverWanted->hintLetter, 'Q');
    tui::handleKey(state, kwtest::ctrl('X')); // while the first is still wanted
    EXPECT_EQ(state.solverWanted->aim, tui::SolverAim::Hint);
    EXPECT_NE(state.status.find("still at work"), std::string::npos);
    // A text without letters gives the solver nothing to work on, so no wish is recorded.
    tui::WorkbenchState none = kwtest::stateFromText("123");
    tui::handleKey(none, kwtest::ctrl('X'));
    EXPECT_FALSE(none.solverWanted);
}

} // namespace
