// The crib through the keys as they come: Ctrl-R, a word typed, the places it fits, one
// chosen and put on the text as one undo step, Esc leaving the key as it was.
#include "tests/keywright/tui/workbench_fixture.h"

#include <gtest/gtest.h>

namespace {

using kwtest::ctrl;
using kwtest::key;
using kwtest::keyText;
using tui::KeyKind;

std::string allRows(const tui::WorkbenchState& state) {
    std::string all;
    for (const std::string& row : kwtest::screenRows(state)) {
        all += row + "\n";
    }
    return all;
}

TEST(Crib, ListsEveryPlaceThatFitsAndPutsTheChosenOne) {
    tui::WorkbenchState state = kwtest::stateFromText("ABCDE XYZQZ\nMNOPO");
    tui::handleKey(state, ctrl('R'));
    EXPECT_EQ(state.mode, tui::Mode::Crib);
    kwtest::typeText(state, "there");
    EXPECT_EQ(state.crib.places.size(), 2u);
    const std::string shown = allRows(state);
    EXPECT_NE(shown.find("crib THERE: 2 places fit"), std::string::npos) << shown;
    EXPECT_NE(shown.find("line 1: XYZQZ"), std::string::npos);
    EXPECT_NE(shown.find("line 2: MNOPO"), std::string::npos);
    tui::handleKey(state, key(KeyKind::Down));
    tui::handleKey(state, key(KeyKind::Enter));
    EXPECT_EQ(state.mode, tui::Mode::Text);
    EXPECT_EQ(keyText(state.key), "............ther..........");
    EXPECT_EQ(tui::cursorLetter(state), 'M');
    EXPECT_EQ(state.status, "Crib THERE put on MNOPO (Ctrl-Z takes it back)");
    tui::handleKey(state, ctrl('Z'));
    EXPECT_EQ(keyText(state.key), "..........................");
}

TEST(Crib, TheKeySoFarRulesPlacesOutAndBackspaceLooksAgain) {
    tui::WorkbenchState state = kwtest::stateFromText("ABCDE XYZQZ\nMNOPO");
    state.cursor = 5; // X
    tui::handleKey(state, kwtest::letter('a'));
    tui::handleKey(state, ctrl('R'));
    kwtest::typeText(state, "there");
    ASSERT_EQ(state.crib.places.size(), 1u);
    EXPECT_EQ(state.crib.places[0].cipher, "MNOPO");
    // Backspace looks again: THER fits no word of four letters.
    tui::handleKey(state, key(KeyKind::Backspace));
    EXPECT_TRUE(state.crib.places.empty());
    tui::handleKey(state, key(KeyKind::Enter));
    EXPECT_EQ(state.mode, tui::Mode::Crib);
    EXPECT_EQ(state.status, "The crib THER fits no place of the text");
    EXPECT_TRUE(state.statusWarning);
    tui::handleKey(state, key(KeyKind::Escape));
    EXPECT_EQ(state.mode, tui::Mode::Text);
    EXPECT_EQ(keyText(state.key), ".......................a..");
}

} // namespace
