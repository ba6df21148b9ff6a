// Keyed alphabets in the workbench: the status line's offer of the fill-in once the key
// fits one, Ctrl-F filling in (one undo step), and Ctrl-O showing the key in keyword order.
#include "tests/keywright/tui/workbench_fixture.h"

#include "keywright/tui/keyed_key.h"
#include "solver/keyed_alphabet.h"

#include <gtest/gtest.h>

namespace {

using kwtest::ctrl;
using kwtest::keyText;
using kwtest::letter;

// Austen's sentence under K2 SUBSTITUTION (shift 0): D, L, X and Z are not in it.
const std::string austenK2 = "CQ CP S QMRQA RHCVIMPSFFY SBEHJWFITNIT, QASQ S PCHNFI GSH CH "
                             "KJPPIPPCJH JO S NJJT OJMQRHI, GRPQ UI CH WSHQ JO S WCOI.";
const std::string wholeKey = "hcijklmneopqrgfstuadbvwxyz";

// The state with the key of every letter of the text but the cursor's (C, the first).
tui::WorkbenchState almostSolved() {
    tui::WorkbenchState state = kwtest::stateFromText(austenK2);
    for (std::size_t c = 0; c < 26; ++c) {
        const char cipher = static_cast<char>('A' + c);
        if (cipher != 'C' && austenK2.find(cipher) != std::string::npos) {
            state.key[c] = wholeKey[c];
        }
    }
    return state;
}

TEST(KeyedKey, TypingALetterThatMakesTheKeyFitOffersTheFillIn) {
    tui::WorkbenchState state = almostSolved();
    tui::handleKey(state, letter('i'));
    EXPECT_EQ(state.status, "Solved! ^S saves, ^E exports; K2 SUBSTITUTION fits: ^F fills in 4");
    const std::string typed = keyText(state.key);
    tui::handleKey(state, ctrl('F'));
    EXPECT_EQ(keyText(state.key), wholeKey);
    EXPECT_EQ(state.status, "Filled in 4 letters from K2 SUBSTITUTION (Ctrl-Z takes them back)");
    tui::handleKey(state, ctrl('Z'));
    EXPECT_EQ(keyText(state.key), typed);
    tui::handleKey(state, ctrl('Y'));
    tui::handleKey(state, ctrl('F'));
    EXPECT_EQ(state.status, "K2 SUBSTITUTION fills in nothing more");
}

TEST(KeyedKey, AKeyOfNoKeyedAlphabetOffersNothingAndFillsNothing) {
    tui::WorkbenchState state = kwtest::stateFromText("QXZ QX\nZZQ AB");
    kwtest::typeText(state, "the");
    EXPECT_EQ(state.status, "Z is e");
    tui::handleKey(state, ctrl('F'));
    EXPECT_EQ(keyText(state.key), "................t......h.e");
    EXPECT_EQ(state.status, "The key fits no keyed alphabet yet");
    EXPECT_TRUE(state.statusWarning);
}

TEST(KeyedKey, CtrlOShowsTheKeyInKeywordOrderAndBack) {
    tui::WorkbenchState state = almostSolved();
    tui::handleKey(state, letter('i'));
    const int panel = state.screen.panelTop;
    const auto atoZ = kwtest::screenRows(state);
    EXPECT_NE(atoZ[static_cast<std::size_t>(panel)].find("cipher ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
              std::string::npos);
    // Asked for while the key is empty, the keyword order waits for a key that fits.
    tui::handleKey(state, ctrl('K'));
    tui::handleKey(state, ctrl('O'));
    EXPECT_EQ(state.status, "The key fits no keyed alphabet yet: shown A to Z until it does");
    EXPECT_EQ(kwtest::screenRows(state)[static_cast<std::size_t>(panel)].substr(0, 34),
              atoZ[static_cast<std::size_t>(panel)].substr(0, 34));
    tui::handleKey(state, ctrl('Z'));
    const auto ordered = kwtest::screenRows(state);
    // The plain alphabet over its cipher letters, then the keyed cipher alphabet over its
    // plain letters; D L X Z (plain j q x z) are not in the key yet.
    EXPECT_NE(ordered[static_cast<std::size_t>(panel)].find(
                  " plain abcdefghijklmnopqrstuvwxyz    cipher SUBTIONACDEFGHJKLMPQRVWXYZ"),
              std::string::npos)
        << ordered[static_cast<std::size_t>(panel)];
    EXPECT_NE(ordered[static_cast<std::size_t>(panel + 1)].find(
                  "cipher SUBTIONAC·EFGHJK·MPQRVW·Y·     plain abcdefghi·klmnop·rstuvw·y·"),
              std::string::npos)
        << ordered[static_cast<std::size_t>(panel + 1)];
    tui::handleKey(state, ctrl('O'));
    EXPECT_EQ(state.status, "The key is shown A to Z");
    EXPECT_EQ(kwtest::screenRows(state)[static_cast<std::size_t>(panel)],
              atoZ[static_cast<std::size_t>(panel)]);
    tui::handleKey(state, ctrl('O'));
    EXPECT_EQ(state.status, "The key is shown in the order of K2 SUBSTITUTION");
}

TEST(KeyedKey, TheWorkbenchsFitsAreTheSolversForKeysOfAnySize) {
    // K2 PYTHON at shift 0 with some of its cipher letters known, from C on: eight are the
    // fewest that fit. The workbench, which asks for no keyword list with fewer, finds the
    // same fits as the solver with any number.
    const solver::PlainKey whole = solver::keyedKey(solver::KeyedKind::K2, "PYTHON", 0);
    constexpr std::size_t first = 2;
    const tui::KeyedCache cache;
    for (const std::size_t known : {0, 1, 6, 7, 8, 9, 12, 26}) {
        tui::Key key;
        key.fill(tui::noLetter);
        solver::PlainKey plain{};
        for (std::size_t i = 0; i < known; ++i) {
            const std::size_t c = (first + i) % 26;
            key[c] = whole[c];
            plain[c] = whole[c];
        }
        const auto solvers =
            solver::keyedFits(plain, solver::KeywordList::builtIn(), std::nullopt, false);
        const auto& workbenchs = cache.fitsOf(key);
        ASSERT_EQ(workbenchs.size(), solvers.size()) << known << " letters";
        for (std::size_t f = 0; f < solvers.size(); ++f) {
            EXPECT_EQ(workbenchs[f].key, solvers[f].key) << known << " letters";
        }
        EXPECT_EQ(!solvers.empty(), known >= 8) << known << " letters";
    }
}

} // namespace
