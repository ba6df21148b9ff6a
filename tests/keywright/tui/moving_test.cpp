// Moving the cursor: by letter, row, row end, word, page and mouse click.
#include "tests/keywright/tui/workbench_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tui::KeyKind;

TEST(Moving, KeysFromALetterToALetter) {
    // Letters: A0 B1 C2 D3 / E4 F5 G6 H7 I8 J9 / (an empty line) / K10 L11 M12 N13 O14 P15
    const std::string text = "AB CD\nEFGH IJ\n\nK LMNOP";
    struct Case {
        const char* what;
        // Both from and to count letters alone, skipping blanks and line ends, as the cursor does.
        std::size_t from;
        KeyKind key;
        std::size_t to;
    };
    const Case cases[] = {
        {"Right", 0, KeyKind::Right, 1},
        {"Right across a blank", 1, KeyKind::Right, 2},
        {"Right across a line end", 3, KeyKind::Right, 4},
        {"Right at the last letter stays", 15, KeyKind::Right, 15},
        {"Left at the first letter stays", 0, KeyKind::Left, 0},
        {"Left", 4, KeyKind::Left, 3},
        {"Down to the nearest column", 1, KeyKind::Down, 5},
        {"Down past an empty line", 6, KeyKind::Down, 11},
        {"Down on the last row stays", 12, KeyKind::Down, 12},
        {"Up past an empty line, the nearer of two", 13, KeyKind::Up, 7},
        {"Up on the first row stays", 2, KeyKind::Up, 2},
        {"Up from the second row to the first", 5, KeyKind::Up, 1},
        {"PgUp on the first page to the first letter", 9, KeyKind::PageUp, 0},
        {"PgDn on the last page to the last letter", 4, KeyKind::PageDown, 15},
        {"Home", 9, KeyKind::Home, 4},
        {"End", 4, KeyKind::End, 9},
        {"Tab to the next word", 0, KeyKind::Tab, 2},
        {"Tab across a line end", 2, KeyKind::Tab, 4},
        {"Tab in the last word stays", 12, KeyKind::Tab, 12},
        {"Shift-Tab to this word's start", 3, KeyKind::BackTab, 2},
        {"Shift-Tab at a word's start to the previous word", 2, KeyKind::BackTab, 0},
        {"Shift-Tab at the first letter stays", 0, KeyKind::BackTab, 0},
    };
    for (const Case& c : cases) {
        tui::WorkbenchState state = kwtest::stateFromText(text);
        state.cursor = c.from;
        tui::handleKey(state, kwtest::key(c.key));
        EXPECT_EQ(state.cursor, c.to) << c.what;
    }
}

// Each line has ten letters and ends in a word that tells its place: A for the first line, B for
// the second, and A again from the 27th. The 200th has index 199, and 199 % 26 is 17, which gives
// R.
std::string longText(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) {
        text += "QXZ ABC DEF " + std::string(1, static_cast<char>('A' + i % 26)) + "\n";
    }
    return text;
}

TEST(Moving, PagesToTheEndAndBack) {
    for (const auto& [width, height] : {std::pair{80, 24}, std::pair{120, 40}}) {
        tui::WorkbenchState state = kwtest::stateFromText(longText(200), width, height);
        // Counts lines of text, not screen rows: a line takes three of those, for the cipher text,
        // the decipherment and a blank.
        const std::size_t lines = static_cast<std::size_t>(state.screen.textLines);
        tui::handleKey(state, kwtest::key(KeyKind::PageDown));
        EXPECT_EQ(state.top, lines);
        EXPECT_EQ(tui::cursorRow(state), lines) << "the cursor on the page's first row";
        // Far more presses than there are pages, so this also shows that PgDn on the last page
        // does no harm.
        for (int i = 0; i < 100; ++i) {
            tui::handleKey(state, kwtest::key(KeyKind::PageDown));
        }
        EXPECT_EQ(state.cursor, state.text.letters.size() - 1);
        // The last page is a full one: the view stops with the last line at the bottom and does
        // not scroll past it.
        EXPECT_EQ(state.top, 200 - lines);
        const auto rows = kwtest::screenRows(state);
        const int lastShown = state.screen.textTop + static_cast<int>(lines - 1) * 3;
        EXPECT_EQ(rows[static_cast<std::size_t>(lastShown)].substr(0, 15), " QXZ ABC DEF R ")
            << "the last line (200th, letter R) at the bottom of the text area";
        for (int i = 0; i < 100; ++i) {
            tui::handleKey(state, kwtest::key(KeyKind::PageUp));
        }
        EXPECT_EQ(state.cursor, 0u);
        EXPECT_EQ(state.top, 0u);
    }
}

TEST(Moving, TheViewFollowsTheCursor) {
    tui::WorkbenchState state = kwtest::stateFromText(longText(50));
    for (int i = 0; i < 49; ++i) {
        tui::handleKey(state, kwtest::key(KeyKind::Down));
        // Asked after each step, because a view that lags behind for a few rows and then catches
        // up would pass a check made at the end.
        const auto cursor = tui::screenCursor(state);
        ASSERT_TRUE(cursor) << "after " << i + 1 << " rows down the cursor is off the screen";
    }
    EXPECT_EQ(tui::cursorRow(state), 49u);
}

// One state serves all the cases, so their order matters. The first three clicks move the cursor,
// ending on J, letter 9; the clicks after them hit no letter and must leave it there.
TEST(Moving, AClickOnALetterOrTheLetterUnderIt) {
    tui::WorkbenchState state = kwtest::stateFromText("AB CD\nEFGH IJ");
    const int top = state.screen.textTop;
    const int left = state.screen.textColumn;
    struct Case {
        const char* what;
        int row;
        int column;
        std::size_t to;
    };
    const Case cases[] = {
        {"a cipher letter", top, left + 4, 3},
        {"the decipherment under a letter", top + 1, left + 1, 1},
        {"the second line", top + 3, left + 6, 9},
        {"a blank between words", top, left + 2, 9},
        {"the blank row between lines", top + 2, left, 9},
        {"past the end of a row", top, left + 30, 9},
        {"the key panel", state.screen.panelTop, left + 2, 9},
    };
    for (const Case& c : cases) {
        tui::handleKey(state, kwtest::click(c.row, c.column));
        EXPECT_EQ(state.cursor, c.to) << c.what;
    }
}

TEST(Moving, AResizeReflowsAndKeepsTheCursorOnItsLetter) {
    std::string text;
    for (int i = 0; i < 40; ++i) {
        text += "QXZ ABCD ";
    }
    text.pop_back();
    tui::WorkbenchState state = kwtest::stateFromText(text, 120, 40);
    state.cursor = 200;
    // The cursor was set directly and not by a key, so the view has to be brought to it before the
    // resize.
    tui::followCursor(state);
    // letters gives the place of a letter among the glyphs, which include the blanks. Each group
    // of seven letters takes nine glyphs, so letter 200, the fifth of the group after 28 whole
    // ones, is glyph 28 * 9 + 5 = 257, a B.
    const std::size_t glyph = state.text.letters[200];
    tui::resizeWorkbench(state, 80, 24);
    EXPECT_EQ(state.layout.width, 78);
    EXPECT_EQ(state.cursor, 200u);
    ASSERT_TRUE(tui::screenCursor(state));
    // The reflow moves the letter to another row and column, so the drawn cell is compared with
    // the glyph noted before the resize.
    const auto [row, column] = *tui::screenCursor(state);
    const tui::CellGrid grid = kwtest::drawn(state);
    EXPECT_EQ(grid.at(row, column).glyph, state.text.glyphs[glyph]);
    EXPECT_EQ(grid.at(row, column).style, tui::Style::Cursor);
    for (const tui::LayoutRow& shown : state.layout.rows) {
        EXPECT_LE(shown.length, 78u);
        // Rows break at blanks, and the blank at the break belongs to no row's end. Taking length
        // - 1 needs rows that are not empty, which holds for this text without empty lines.
        EXPECT_NE(state.text.glyphs[shown.start + shown.length - 1], U' ');
    }
}

TEST(Moving, ASmallWindowShowsANoticeUntilEnlarged) {
    // Started in a small window: the text is laid out once the window is large enough.
    tui::WorkbenchState state = kwtest::stateFromText("QXZ", 60, 20);
    // The first two sizes are one column and one row short of 80x24, so each limit is tested by
    // itself.
    for (const auto& [width, height] : {std::pair{79, 24}, std::pair{80, 23}, std::pair{40, 10}}) {
        tui::resizeWorkbench(state, width, height);
        const auto rows = kwtest::screenRows(state);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(height));
        std::string all;
        for (const std::string& row : rows) {
            all += row;
        }
        EXPECT_NE(all.find("at least 80x24"), std::string::npos) << width << "x" << height;
        // A letter typed while the notice is shown must not reach the key, since the user cannot
        // see which cipher letter it would go to.
        tui::handleKey(state, kwtest::letter('e'));
        EXPECT_EQ(kwtest::keyText(state.key), "..........................");
    }
    // Exactly the least size is enough. The cursor is on the first letter, so the same key now
    // gives Q its e.
    tui::resizeWorkbench(state, 80, 24);
    tui::handleKey(state, kwtest::letter('e'));
    EXPECT_EQ(kwtest::keyText(state.key), "................e.........");
    EXPECT_EQ(
        kwtest::screenRows(state)[static_cast<std::size_t>(state.screen.textTop)].substr(0, 5),
        " QXZ ");
}

} // namespace
