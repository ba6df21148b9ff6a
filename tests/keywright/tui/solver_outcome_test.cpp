// What the solver's answer does: a hint is one letter, a solve the whole key, each one step;
// an answer to a key that has changed since is not taken; dropped letters are said; of the
// readings with and without the hand letters, the clearly likelier one is taken.
#include "keywright/tui/reading_choice.h"
#include "keywright/tui/solver_outcome.h"
#include "tests/keywright/tui/workbench_fixture.h"

#include <gtest/gtest.h>

namespace {

using kwtest::keyText;

// A solver result whose best reading is key (26 characters, '.' for a letter not in the text).
solver::Result resultWith(const std::string& key) {
    solver::Result result;
    result.outcome = solver::Outcome::Solved;
    solver::Reading reading;
    for (std::size_t i = 0; i < 26; ++i) {
        reading.key[i] = key[i] == '.' ? 0 : key[i];
    }
    result.readings.push_back(reading);
    return result;
}

tui::SolverOutcome outcomeOf(const tui::WorkbenchState& state, tui::SolverAim aim, char hint,
                             const std::string& key) {
    return tui::SolverOutcome{tui::SolverWish{aim, hint}, state.key, resultWith(key), {}, ""};
}

// QXZ read as "the": Q=t, X=h, Z=e.
const std::string solved = "................t......h.e";

TEST(SolverOutcome, AHintGivesOneLetterAsOneStep) {
    tui::WorkbenchState state = kwtest::stateFromText("QXZ");
    tui::applySolverOutcome(state, outcomeOf(state, tui::SolverAim::Hint, 'X', solved));
    EXPECT_EQ(keyText(state.key), ".......................h..");
    EXPECT_EQ(state.status, "Hint: X is h");
    tui::handleKey(state, kwtest::ctrl('Z'));
    EXPECT_EQ(keyText(state.key), "..........................");
}

TEST(SolverOutcome, AHintTakesTheLetterFromAnotherCipherLetter) {
    tui::WorkbenchState state = kwtest::stateFromText("QXZ");
    kwtest::typeText(state, "h"); // Q=h, which the solver gives X
    tui::applySolverOutcome(state, outcomeOf(state, tui::SolverAim::Hint, 'X', solved));
    EXPECT_EQ(keyText(state.key), ".......................h..");
    EXPECT_EQ(state.status, "Hint: X is h (taken from Q)");
}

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
    outcome.fixed.dropped.push_back({'Q', 'q', solver::DropReason::NotInText});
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
        const tui::SolverOutcome outcome = outcomeOf(state, c.aim, 'Q', solved);
        kwtest::typeText(state, "a"); // the key changes while the solver works
        tui::applySolverOutcome(state, outcome);
        EXPECT_EQ(keyText(state.key), "................a.........");
        EXPECT_NE(state.status.find(c.again), std::string::npos) << state.status;
    }
}

TEST(SolverOutcome, NoReadingAndNoLetter) {
    tui::WorkbenchState state = kwtest::stateFromText("QXZ");
    tui::SolverOutcome none{tui::SolverWish{tui::SolverAim::Solve, 0}, state.key, {}, {}, ""};
    tui::applySolverOutcome(state, none);
    EXPECT_EQ(state.status, "The solver found no reading");
    tui::applySolverOutcome(
        state, outcomeOf(state, tui::SolverAim::Hint, 'Q', ".........................."));
    EXPECT_EQ(state.status, "The solver has no letter for Q");
    EXPECT_EQ(keyText(state.key), "..........................");
}

// A search the time limit ended: its reading is taken and the status says it is the best
// found in the time; with no reading reached, the key stays as it was and the status says so.
TEST(SolverOutcome, TimeUpIsSaid) {
    struct Case {
        tui::SolverAim aim;
        bool reached;
        std::string keyAfter;
        std::string status;
    };
    const Case cases[] = {
        {tui::SolverAim::Solve, true, solved,
         "Solved: the key from the solver, Ctrl-Z takes it back (the best found in the time)"},
        {tui::SolverAim::Hint, true, "................t.........",
         "Hint: Q is t (the best found in the time)"},
        {tui::SolverAim::Solve, false, "..........................",
         "The solver reached no reading in the time; the key is unchanged"},
        {tui::SolverAim::Hint, false, "..........................",
         "The solver reached no reading in the time; the key is unchanged"},
    };
    for (const Case& c : cases) {
        tui::WorkbenchState state = kwtest::stateFromText("QXZ");
        tui::SolverOutcome outcome = outcomeOf(state, c.aim, 'Q', solved);
        outcome.fixed.outcome = solver::Outcome::TimeUp;
        if (!c.reached) {
            outcome.fixed.readings.clear();
        }
        tui::applySolverOutcome(state, outcome);
        EXPECT_EQ(keyText(state.key), c.keyAfter) << c.status;
        EXPECT_EQ(state.status, c.status);
    }
}

TEST(SolverOutcome, TheKeysAskForTheSolverOnce) {
    tui::WorkbenchState state = kwtest::stateFromText("QXZ");
    tui::handleKey(state, kwtest::ctrl('T'));
    ASSERT_TRUE(state.solverWanted);
    EXPECT_EQ(state.solverWanted->aim, tui::SolverAim::Hint);
    EXPECT_EQ(state.solverWanted->hintLetter, 'Q');
    tui::handleKey(state, kwtest::ctrl('X')); // while the first is still wanted
    EXPECT_EQ(state.solverWanted->aim, tui::SolverAim::Hint);
    EXPECT_NE(state.status.find("still at work"), std::string::npos);
    tui::WorkbenchState none = kwtest::stateFromText("123");
    tui::handleKey(none, kwtest::ctrl('X'));
    EXPECT_FALSE(none.solverWanted);
}

} // namespace

namespace {

// A key as 26 characters from pairs such as "M=i O=t" ('.' for the other letters).
std::string keyOf(const std::string& pairs) {
    std::string key(26, '.');
    for (std::size_t at = 0; at + 2 < pairs.size(); at += 4) {
        key[static_cast<std::size_t>(pairs[at] - 'A')] = pairs[at + 2];
    }
    return key;
}

tui::Key handKey(const std::string& key) {
    tui::Key hand = tui::emptyKey();
    for (std::size_t i = 0; i < 26; ++i) {
        hand[i] = key[i] == '.' ? tui::noLetter : key[i];
    }
    return hand;
}

solver::Result scoredResult(const std::string& key, double score) {
    solver::Result result = resultWith(key);
    result.readings.front().score = score;
    return result;
}

// "MO MR K OEXOF" is "it is a truth": the right key, and the one a slip on M leads to.
const std::string truth = keyOf("E=r F=h K=a M=i O=t R=s X=u");
const std::string afterSlip = keyOf("E=r F=h K=a M=t O=c R=s X=u");

TEST(SolverOutcome, TheClearlyLikelierReadingIsTakenAndTheLettersItDropsNamed) {
    struct Case {
        const char* what;
        tui::SolverAim aim;
        std::string hand; // the letters set by hand
        std::string fixedKey;
        double fixedScore;
        std::string freeKey; // empty: no run without the hand letters
        double freeScore;
        std::string keyAfter;
        std::string status;
    };
    const double margin = tui::droppedLetterMargin;
    const Case cases[] = {
        {"no hand letters: the one reading", tui::SolverAim::Solve, keyOf(""), truth, -50, "", 0,
         truth, "Solved: the key from the solver, Ctrl-Z takes it back"},
        {"a right hand letter, both readings alike", tui::SolverAim::Solve, keyOf("M=i"), truth,
         -50, truth, -50, truth, "Solved: the key from the solver, Ctrl-Z takes it back"},
        {"a right hand letter the model likes less, by less than the margin", tui::SolverAim::Solve,
         keyOf("K=a"), truth, -50, keyOf("E=r F=h K=o M=i O=t R=s X=u"), -50 + 0.8 * margin, truth,
         "Solved: the key from the solver, Ctrl-Z takes it back"},
        {"a wrong hand letter, dropped and named", tui::SolverAim::Solve, keyOf("M=t"), afterSlip,
         -150, truth, -50, truth, "Solved; dropped your M=t (the reading has M=i)"},
        {"a wrong hand letter beside a right one, which stays", tui::SolverAim::Solve,
         keyOf("K=a M=t"), afterSlip, -150, truth, -50, truth,
         "Solved; dropped your M=t (the reading has M=i)"},
        {"two wrong hand letters need the margin twice", tui::SolverAim::Solve, keyOf("M=t O=c"),
         afterSlip, -50 - 1.5 * margin, truth, -50, afterSlip,
         "Solved: the key from the solver, Ctrl-Z takes it back"},
        {"two wrong hand letters beyond it", tui::SolverAim::Solve, keyOf("M=t O=c"), afterSlip,
         -50 - 2.5 * margin, truth, -50, truth,
         "Solved; dropped your M=t, O=c (the reading has M=i, O=t)"},
        // Scores as the solver gives them (natural logs): a model that prefers another letter
        // by about 24 for a letter seen once does not overturn a right hand letter.
        {"a right hand letter against a free reading likelier by 24", tui::SolverAim::Solve,
         keyOf("K=a"), truth, -88.4, keyOf("E=r F=h K=o M=i O=t R=s X=u"), -64.4, truth,
         "Solved: the key from the solver, Ctrl-Z takes it back"},
        {"a wrong hand letter against a free reading likelier by 40", tui::SolverAim::Solve,
         keyOf("M=t"), afterSlip, -104.4, truth, -64.4, truth,
         "Solved; dropped your M=t (the reading has M=i)"},
        {"a likelier reading with every hand letter kept", tui::SolverAim::Solve, keyOf("M=i"),
         keyOf("E=r F=h K=o M=i O=t R=s X=u"), -60, truth, -50, truth,
         "Solved: the key from the solver, Ctrl-Z takes it back"},
        {"a hint over the cursor letter's own wrong hand letter", tui::SolverAim::Hint,
         keyOf("M=t"), afterSlip, -150, truth, -50, keyOf("M=i"), "Hint: M is i, not your t"},
        {"a hint from a reading against a hand letter elsewhere", tui::SolverAim::Hint,
         keyOf("O=c"), afterSlip, -150, truth, -50, keyOf("M=i O=c"),
         "Hint: M is i; it contradicts your O=c (the reading has O=t)"},
        {"a hint from the fixed reading when the other is not clearly likelier",
         tui::SolverAim::Hint, keyOf("O=c"), afterSlip, -50 - 0.5 * margin, truth, -50,
         keyOf("M=t O=c"), "Hint: M is t"},
    };
    for (const Case& c : cases) {
        tui::WorkbenchState state = kwtest::stateFromText("MO MR K OEXOF");
        tui::changeKey(state, handKey(c.hand));
        tui::SolverOutcome outcome{
            tui::SolverWish{c.aim, 'M'}, state.key, scoredResult(c.fixedKey, c.fixedScore), {}, ""};
        if (!c.freeKey.empty()) {
            outcome.free = scoredResult(c.freeKey, c.freeScore);
        }
        tui::applySolverOutcome(state, outcome);
        EXPECT_EQ(keyText(state.key), c.keyAfter) << c.what;
        EXPECT_EQ(state.status, c.status) << c.what;
        tui::handleKey(state, kwtest::ctrl('Z')); // the answer is one step
        EXPECT_EQ(keyText(state.key), c.hand) << c.what;
    }
}

TEST(SolverOutcome, ManyDroppedLettersAreNamedShortly) {
    tui::WorkbenchState state = kwtest::stateFromText("MO MR K OEXOF");
    const std::string hand = keyOf("E=b F=d K=o M=t O=c R=l X=y");
    tui::changeKey(state, handKey(hand));
    tui::SolverOutcome outcome{tui::SolverWish{tui::SolverAim::Solve, 0}, state.key,
                               scoredResult(hand, -900), scoredResult(truth, -50), ""};
    tui::applySolverOutcome(state, outcome);
    EXPECT_EQ(keyText(state.key), truth);
    EXPECT_EQ(state.status,
              "Solved; dropped your E=b F=d K=o M=t O=c R=l X=y (the reading has r h a i t s u)");
}

// "i do not consider her as meaning to wound my feelings" under a key; the reading taken
// has V=b ("bound"), which the solver is unsure of.
const std::string woundText = "O RG FGZ EGFLORTK ITK QL DTQFOFU ZG VGXFR DN YTTSOFUL";
const std::string woundPlain = "i do not consider her as meaning to bound my feelings";

std::string keyOfReading(const std::string& cipher, const std::string& plain) {
    std::string key(26, '.');
    for (std::size_t i = 0; i < cipher.size(); ++i) {
        if (cipher[i] >= 'A' && cipher[i] <= 'Z') {
            key[static_cast<std::size_t>(cipher[i] - 'A')] = plain[i];
        }
    }
    return key;
}

// After a solve or a hint the status line names the doubtful letters and the text marks
// them, until the key no longer gives them the solver's letter.
TEST(SolverOutcome, TheLettersTheSolverIsUnsureOfAreNamedAndMarked) {
    struct Case {
        tui::SolverAim aim;
        const char* status;
    };
    const Case cases[] = {
        {tui::SolverAim::Solve, "Solved; unsure: V=b (or p: pound)"},
        {tui::SolverAim::Hint, "Hint: V is b; unsure: V=b (or p: pound)"},
    };
    for (const Case& c : cases) {
        tui::WorkbenchState state = kwtest::stateFromText(woundText);
        tui::SolverOutcome outcome =
            outcomeOf(state, c.aim, 'V', keyOfReading(woundText, woundPlain));
        outcome.text = woundText + "\n";
        tui::applySolverOutcome(state, outcome);
        EXPECT_EQ(state.status, c.status);
        const int plainRow = state.screen.textTop + 1;
        const int bound = state.screen.textColumn + static_cast<int>(woundText.find('V'));
        const int notDoubtful = state.screen.textColumn + static_cast<int>(woundText.find('R'));
        tui::CellGrid grid = kwtest::drawn(state);
        EXPECT_EQ(grid.at(plainRow, bound).glyph, U'b');
        EXPECT_EQ(grid.at(plainRow, bound).style, tui::Style::Doubtful);
        if (c.aim == tui::SolverAim::Solve) {
            EXPECT_EQ(grid.at(plainRow, notDoubtful).style, tui::Style::Plain);
        }
        tui::handleKey(state, kwtest::ctrl('Z'));
        grid = kwtest::drawn(state);
        EXPECT_NE(grid.at(plainRow, bound).style, tui::Style::Doubtful) << "taken back";
    }
}

} // namespace
