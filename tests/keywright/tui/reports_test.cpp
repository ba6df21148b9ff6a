// The reports in their panel: the model's figures for the text and key, the cursor's line
// kept in sight, keys working on the text while a report is open, scrolling and closing.
#include "tests/keywright/tui/workbench_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kwtest::key;
using tui::KeyKind;

tui::KeyEvent functionKey(int number) {
    tui::KeyEvent event = key(KeyKind::Function);
    event.number = number;
    return event;
}

std::string screenText(const tui::WorkbenchState& state) {
    std::string all;
    for (const std::string& row : kwtest::screenRows(state)) {
        all += row + "\n";
    }
    return all;
}

// Q four times, Z twice, X once; words Q, XQ, QZZ, Q: first letters Q Q Q X, last letters
// Q Q Z Q, one-letter words Q Q.
const std::string text = "Q XQ QZZ Q.\n";
// X 2 of 25 letters (8 per cent: English a, i, n and o are within a point), A to W 1 each
// (4 per cent: c, d, l), Y and Z none (j, k, q, x, z).
const std::string shares = "XX ABCDEFGHIJKLMNOPQRSTUVW\n";

TEST(Reports, EachReportShowsItsFigures) {
    struct Case {
        int key;
        const std::string& text;
        const char* title;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {1, shares, "F1 Ideas", {"X  a i n o", "A  c d l", "Y  j k q x z"}},
        {1, text, "F1 Ideas", {"Q  -", "Z  -", "A  j k q x z"}},
        {2, text, "F2 Total", {"Q    4 (57.1%)", "Z    2 (28.6%)", "A    0 ( 0.0%)"}},
        {3, text, "F3 All", {"Q    4 (57.1%) e", "Z    2 (28.6%) t", "X    1 (14.3%) a"}},
        {4, text, "F4 First", {"Q    3 (75.0%) t", "X    1 (25.0%) a"}},
        {5, text, "F5 Last", {"Q    3 (75.0%) e", "Z    1 (25.0%) s"}},
        {6, text, "F6 Single", {"Q    2 (100.0%) a"}},
        // Q stands once before Z and once after X, the two letters marked.
        {7, text, "F7 Vowels", {"Possible consonants: X Z", "Q   1 |   1"}},
        {8,
         text,
         "F8 Data",
         {"OF  TO  IN  IS  HE  IT  AS  ON  BE  AT  BY  OR",
          "All of the form    A*  I*  O*  U*  *E  *O  *Y  **",
          "A    0.0    0.0    6.8    0.0    1.7    5.1"}},
    };
    for (const Case& c : cases) {
        tui::WorkbenchState state = kwtest::stateFromText(c.text, 120, 40);
        tui::handleKey(state, functionKey(c.key));
        ASSERT_EQ(state.mode, tui::Mode::Report) << c.title;
        const std::string shown = screenText(state);
        EXPECT_NE(shown.find(c.title), std::string::npos) << c.title;
        for (const std::string& figure : c.shown) {
            EXPECT_NE(shown.find(figure), std::string::npos) << c.title << ": " << figure;
        }
    }
}

TEST(Reports, ATextWithoutOneLetterWords) {
    tui::WorkbenchState state = kwtest::stateFromText("QX XQ\n", 120, 40);
    tui::handleKey(state, functionKey(6));
    EXPECT_NE(screenText(state).find("There were no one letter words!"), std::string::npos);
}

TEST(Reports, KeysWorkOnTheTextAndTheReportFollows) {
    tui::WorkbenchState state = kwtest::stateFromText(shares, 120, 40);
    tui::handleKey(state, functionKey(1));
    tui::handleKey(state, kwtest::letter('d')); // X is d
    EXPECT_EQ(kwtest::keyText(state.key), ".......................d..");
    EXPECT_EQ(state.mode, tui::Mode::Report);
    const std::string shown = screenText(state);
    EXPECT_NE(shown.find("X = d"), std::string::npos);
    // d is in the key now, so no column offers it.
    EXPECT_NE(shown.find("A  c l "), std::string::npos);
    tui::handleKey(state, functionKey(3)); // another report in its place
    EXPECT_NE(screenText(state).find("F3 All"), std::string::npos);
    tui::handleKey(state, key(KeyKind::Escape));
    EXPECT_EQ(state.mode, tui::Mode::Text);
    EXPECT_EQ(screenText(state).find("F3 All"), std::string::npos);
}

TEST(Reports, ScrollingStopsAtTheLastLine) {
    tui::WorkbenchState state = kwtest::stateFromText(text, 80, 24);
    tui::handleKey(state, functionKey(8));
    const std::string lastLine = "Y    0.0    1.7    0.0    3.4    0.0    0.0";
    EXPECT_EQ(screenText(state).find(lastLine), std::string::npos) << "below the panel at first";
    for (int i = 0; i < 100; ++i) {
        tui::handleKey(state, key(KeyKind::Down));
    }
    EXPECT_EQ(state.reportScroll, tui::lastReportScroll(state));
    EXPECT_NE(screenText(state).find(lastLine), std::string::npos);
    tui::handleKey(state, key(KeyKind::Up));
    EXPECT_EQ(state.reportScroll, tui::lastReportScroll(state) - 1);
    for (int i = 0; i < 10; ++i) {
        tui::handleKey(state, key(KeyKind::PageUp));
    }
    EXPECT_EQ(state.reportScroll, 0u);
}

TEST(Reports, TheCursorsLineStaysInSight) {
    std::string lines;
    for (int i = 0; i < 60; ++i) {
        lines += "QXZ QXZ QXZ\n";
    }
    for (const auto& [width, height] : {std::pair{80, 24}, std::pair{120, 40}}) {
        for (int line = 0; line < 60; line += 7) {
            tui::WorkbenchState state = kwtest::stateFromText(lines, width, height);
            for (int i = 0; i < line; ++i) {
                tui::handleKey(state, key(KeyKind::Down));
            }
            for (int report = 1; report <= 8; ++report) {
                tui::handleKey(state, functionKey(report));
                const tui::CellGrid grid = kwtest::drawn(state);
                const auto cursor = tui::screenCursor(state);
                ASSERT_TRUE(cursor) << width << "x" << height << " line " << line;
                for (int x = 0; x < grid.width(); ++x) {
                    for (const int y : {cursor->first, cursor->first + 1}) {
                        EXPECT_NE(grid.at(y, x).style, tui::Style::Panel)
                            << width << "x" << height << " line " << line << " F" << report;
                    }
                }
                EXPECT_EQ(grid.at(cursor->first, cursor->second).style, tui::Style::Cursor);
            }
        }
    }
}

} // namespace
