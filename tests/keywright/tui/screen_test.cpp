// What the screen shows: the text with its decipherment letter under letter, the cursor and
// the other occurrences of its letter, the key both ways and the counts beside English.
#include "tests/keywright/tui/workbench_fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(Screen, TheTextTheKeyAndTheCounts) {
    // Typing th from the first letter sets Q=t and X=h and leaves Z unsolved, so one text has
    // solved, unsolved and repeated letters.
    tui::WorkbenchState state = kwtest::stateFromText("QXZ, Q.\nZZ!");
    kwtest::typeText(state, "th");
    // Typing moved the cursor on. It goes back to the first Q because the styles, the terminal
    // cursor and the count at the end all depend on where it stands.
    state.cursor = 0;
    const tui::CellGrid grid = kwtest::drawn(state);
    const int top = state.screen.textTop;
    // Column 0 is a blank margin, so the glyph at index i of this line stands in column i + 1: the
    // second Q, index 5, is in column 6.
    EXPECT_EQ(grid.rowText(top).substr(0, 9), " QXZ, Q. ");
    // The dot for an unsolved letter takes two bytes in UTF-8, so the comparison length comes from
    // the string and not from a count of columns.
    const std::string plain = " th\u00B7, t. ";
    EXPECT_EQ(grid.rowText(top + 1).substr(0, plain.size()), plain);
    // The second line of text begins three rows below the first, with its decipherment directly
    // beneath it.
    EXPECT_EQ(grid.rowText(top + 3).substr(0, 5), " ZZ! ");
    const std::string unsolved = " \u00B7\u00B7! ";
    EXPECT_EQ(grid.rowText(top + 4).substr(0, unsolved.size()), unsolved);
    // The cursor's letter and the other Q.
    EXPECT_EQ(grid.at(top, 1).style, tui::Style::Cursor);
    EXPECT_EQ(grid.at(top + 1, 1).style, tui::Style::Cursor);
    EXPECT_EQ(grid.at(top, 6).style, tui::Style::Same);
    EXPECT_EQ(grid.at(top + 1, 6).style, tui::Style::SamePlain);
    EXPECT_EQ(grid.at(top, 2).style, tui::Style::Cipher);
    EXPECT_EQ(grid.at(top + 1, 3).style, tui::Style::Unknown);
    const auto cursor = tui::screenCursor(state);
    ASSERT_TRUE(cursor);
    EXPECT_EQ(*cursor, (std::pair{top, 1}));

    const int panel = state.screen.panelTop;
    const std::string dot = "\u00B7";
    std::string plainRow = " plain ";
    std::string cipherRow = "cipher ";
    // Both directions of the key are checked. Under the cipher alphabet, place 16 (Q) holds t and
    // place 23 (X) holds h; under the plain alphabet, place 7 (h) holds X and place 19 (t) holds
    // Q.
    for (int i = 0; i < 26; ++i) {
        plainRow += i == 16 ? "t" : i == 23 ? "h" : dot;
        cipherRow += i == 7 ? "X" : i == 19 ? "Q" : dot;
    }
    EXPECT_EQ(grid.rowText(panel), " cipher ABCDEFGHIJKLMNOPQRSTUVWXYZ     plain "
                                   "abcdefghijklmnopqrstuvwxyz         ");
    EXPECT_EQ(grid.rowText(panel + 1), " " + plainRow + "    " + cipherRow + "         ");
    // Z 3, Q 2, X 1, then the others (in the order the ranking leaves letters of equal
    // counts); English beneath; the counts below.
    const std::string letters = grid.rowText(panel + 2);
    // Each rank takes three columns, so ten characters cover Z, Q and X. The comparison stops
    // there because the fourth letter is one of those tied at 0.
    EXPECT_EQ(letters.substr(0, 10), "   Z  Q  X");
    EXPECT_EQ(grid.rowText(panel + 3).substr(0, 13), "   e  t  a  o");
    EXPECT_EQ(grid.rowText(panel + 4).substr(0, 13), "   3  2  1  0");
    // The cursor letter's count at the status line's end.
    EXPECT_NE(grid.rowText(state.screen.statusRow).find("Q 2x 33.3%"), std::string::npos);
}

TEST(Screen, LabelsWhenTheWindowIsWideAndShortCountsForLongTexts) {
    // 12345 has five digits and would not fit a three-column cell, so it must show as 12k.
    std::string text(12345, 'E');
    text += " T";
    tui::WorkbenchState state = kwtest::stateFromText(text, 120, 40);
    const tui::CellGrid grid = kwtest::drawn(state);
    const int panel = state.screen.panelTop;
    // The letter and the last character of its count share column 12, which keeps the three rows
    // aligned after labels of different lengths.
    EXPECT_EQ(grid.rowText(panel + 2).substr(0, 15), " by count   E  ");
    EXPECT_EQ(grid.rowText(panel + 3).substr(0, 15), " English    e  ");
    EXPECT_EQ(grid.rowText(panel + 4).substr(0, 15), " count    12k  ");
}

TEST(Screen, NothingFromTheFileReachesTheTerminalAsACommand) {
    // The literal is split after \x9b because a hex escape takes in every hex digit that follows,
    // and 31 would become part of it.
    tui::WorkbenchState state = kwtest::stateFromText("AB\x1b]0;title\x07 \x9b"
                                                      "31m CD");
    state.fileName = "name\x1b[2J\r\n.txt";
    tui::setStatus(state, "a\x1b[5mb");
    const tui::CellGrid grid = kwtest::drawn(state);
    // Text, file name and status land in different parts of the window, so every cell is looked
    // at.
    for (int row = 0; row < grid.height(); ++row) {
        for (int column = 0; column < grid.width(); ++column) {
            const char32_t glyph = grid.at(row, column).glyph;
            // These are the control ranges: below 0x20, DEL, and 0x80 to 0x9F, where 0x9B alone
            // can start a terminal command just as ESC [ does.
            EXPECT_FALSE(glyph < 0x20 || glyph == 0x7F || (glyph >= 0x80 && glyph < 0xA0))
                << "row " << row << " column " << column;
        }
    }
}

TEST(Screen, TheLineOfMainKeysFitsTheNarrowestWindow) {
    tui::WorkbenchState state = kwtest::stateFromText("QXZ", 80, 24);
    const std::string keys =
        kwtest::screenRows(state)[static_cast<std::size_t>(state.screen.keysRow)];
    EXPECT_NE(keys.find("^Q quit"), std::string::npos) << keys;
    EXPECT_NE(keys.find("? keys"), std::string::npos) << keys;
}

TEST(Screen, TheHelpListsTheKeysAndAnyKeyClosesIt) {
    tui::WorkbenchState state = kwtest::stateFromText("QXZ");
    tui::handleKey(state, kwtest::letter('?'));
    std::string all;
    for (const std::string& row : kwtest::screenRows(state)) {
        // The line end between rows keeps a search from matching text that runs from one row into
        // the next.
        all += row + "\n";
    }
    // Whole at 80 columns, the narrowest window: the ends of the longest lines show.
    for (const char* shown :
         {"Ctrl-Z", "Ctrl-S", "Ctrl-K", "Tab", "PgUp", "Enter", "Ctrl-Q", "on to an open one",
          "(Backspace: the letter before)", "Enter takes, a-z types", "/ ", "?e??e",
          "(capitals: cipher)", "Ctrl-W", "a --words folder", "Ctrl-E", "? this list", "Ctrl-O",
          "fill in; a crib"}) {
        EXPECT_NE(all.find(shown), std::string::npos) << shown;
    }
    // In text mode e would give the letter under the cursor a plain letter, so a key still empty
    // shows that the help used up the keystroke.
    tui::handleKey(state, kwtest::letter('e'));
    EXPECT_EQ(state.mode, tui::Mode::Text);
    EXPECT_EQ(kwtest::keyText(state.key), "..........................") << "the key only closed it";
}

} // namespace
