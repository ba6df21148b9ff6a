// The candidate list: the words of a list that fit the cursor's word and the key, in list
// order; choosing, taking one into the key as one step, closing.
#include "tests/keywright_tui/workbench_fixture.h"
#include "tests/support/temp_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

using kwtest::ctrl;
using kwtest::key;
using kwtest::keyText;
using tui::KeyKind;

// Each test gets its own temporary directory with two word lists. The tests pass no list path to
// the workbench, so Enter has to find the lists through the working directory that here_ stands
// for.
class Candidates : public ::testing::Test {
  protected:
    Candidates() : here_(dir_.path()) {
        // Commonest first, as the starter lists are; a lower-case entry fits like a capital
        // one; lines that are no word of three letters never fit, and a word listed twice
        // is offered once.
        dir_.write("03.dct",
                   "THE\r\nAND\r\nSEE\r\nTOO\r\nfor\r\nTH\r\nTHEM\r\nT E\r\nAND\r\nWAS \r\n");
        // The upper-case name is deliberate: the QX'Z case expects OF and TO from this file, so a
        // list is found whether its name is written 02.dct or 02.DCT.
        dir_.write("02.DCT", "OF\nTO\n");
    }
    // The order matters: here_ is built from dir_.path(), so dir_ has to be constructed first.
    // Destruction runs the other way round, so here_ ends while the directory object still exists.
    testing_support::TempDir dir_;
    testing_support::WorkingDirectory here_;
};

TEST_F(Candidates, EveryFittingWordInListOrder) {
    struct Case {
        const char* what;
        const char* text;
        const char* typed; // typed from the first letter on, before the list is opened
        std::size_t cursor;
        std::vector<std::string> words;
    };
    // For QXZ the list gives THE, AND, for and WAS: SEE and TOO repeat a letter, TH and THEM have
    // the wrong length, T E holds a blank, the second AND is a duplicate, and WAS loses its
    // trailing blank. In R QXZ the typed e goes to R, so THE drops out, because its e would need a
    // second cipher letter. Cursor 1 there lies in QXZ, not on R.
    const Case cases[] = {
        {"three different letters", "QXZ", "", 0, {"THE", "AND", "for", "WAS"}},
        {"a repeated letter: ABB", "QXX", "", 0, {"SEE", "TOO"}},
        {"a known letter must agree", "QXZ", "t", 1, {"THE"}},
        {"a plain letter in use elsewhere is not free", "R QXZ", "e", 1, {"AND", "for", "WAS"}},
        {"the letters around the cursor, not past an apostrophe", "QX'Z", "", 1, {"OF", "TO"}},
    };
    for (const Case& c : cases) {
        tui::WorkbenchState state = kwtest::stateFromText(c.text);
        kwtest::typeText(state, c.typed);
        // Set after the typing, so that the cursor stands where the case wants it, wherever typing
        // left it.
        state.cursor = c.cursor;
        tui::handleKey(state, key(KeyKind::Enter));
        ASSERT_EQ(state.mode, tui::Mode::Candidates) << c.what << ": " << state.status;
        EXPECT_EQ(state.candidates.words, c.words) << c.what;
        // Only the start of the status is compared, so the text after the count may change freely.
        // The case with THE alone covers the singular, "1 word fits".
        const std::string fit =
            std::to_string(c.words.size()) + (c.words.size() == 1 ? " word fits" : " words fit");
        EXPECT_EQ(state.status.substr(0, fit.size()), fit) << c.what;
    }
}

// Q, X and Z are places 16, 23 and 25 of the 26 in keyText, so AND shows up there as a, n and d.
// Down, Down, Up moves the choice 0, 1, 2, 1, which lands on AND.
TEST_F(Candidates, TheChosenWordGoesIntoTheKeyAsOneStep) {
    tui::WorkbenchState state = kwtest::stateFromText("QXZ ZXQ");
    tui::handleKey(state, key(KeyKind::Enter));
    tui::handleKey(state, key(KeyKind::Down));
    tui::handleKey(state, key(KeyKind::Down));
    tui::handleKey(state, key(KeyKind::Up)); // AND
    // While chosen, the text shows what the word would give, in the trial style.
    const tui::CellGrid grid = kwtest::drawn(state);
    // The plain text is drawn in the row below its cipher line, after one blank column. Column 5
    // is the d of "dna", in the second word, so the trial has to reach the whole text and not just
    // the word under the cursor.
    const int plainRow = state.screen.textTop + 1;
    EXPECT_EQ(grid.rowText(plainRow).substr(0, 8), " and dna");
    EXPECT_EQ(grid.at(plainRow, 5).style, tui::Style::Trial);
    EXPECT_EQ(keyText(state.key), "..........................") << "nothing taken yet";
    tui::handleKey(state, key(KeyKind::Enter));
    EXPECT_EQ(state.mode, tui::Mode::Text);
    EXPECT_EQ(keyText(state.key), "................a......n.d");
    // A single undo must take back all three letters. Were they entered as separate steps, two of
    // them would remain here.
    tui::handleKey(state, ctrl('Z'));
    EXPECT_EQ(keyText(state.key), "..........................");
}

TEST_F(Candidates, AClickChoosesAWordAndASecondClickTakesIt) {
    tui::WorkbenchState state = kwtest::stateFromText("QXZ ZXQ");
    tui::handleKey(state, key(KeyKind::Enter));
    const auto rows = kwtest::screenRows(state);
    // The -1 stands for "not drawn", and the ASSERT_GE below stops the test before it clicks on a
    // row that was never found.
    int row = -1;
    int column = -1;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::size_t at = rows[r].find("2.  AND");
        if (at != std::string::npos) {
            row = static_cast<int>(r);
            // Columns count characters; the box's frame before it is one character of 3 bytes.
            column = static_cast<int>(at) - 2;
        }
    }
    ASSERT_GE(row, 0);
    tui::handleKey(state, kwtest::click(row, column));
    // The list is numbered from 1 on the screen but chosen counts from 0, so the row "2.  AND" is
    // choice 1.
    EXPECT_EQ(state.candidates.chosen, 1u);
    EXPECT_EQ(keyText(state.key), "..........................");
    // A click outside neither closes the list nor drops the choice: the next click on AND takes it
    // at once, as a second click would.
    tui::handleKey(state, kwtest::click(state.screen.statusRow, 1)); // outside the list
    EXPECT_EQ(state.mode, tui::Mode::Candidates);
    tui::handleKey(state, kwtest::click(row, column));
    EXPECT_EQ(state.mode, tui::Mode::Text);
    EXPECT_EQ(keyText(state.key), "................a......n.d");
}

TEST_F(Candidates, ScrollingChoosingAndClosing) {
    std::string list;
    // The first two letters run through different pairs, so no word is a duplicate. QXJ needs
    // three different letters, which rules out words such as BBZ (i = 27) and those starting with
    // Z. That leaves 554 of the 600, far more than fit on a screen.
    for (int i = 0; i < 600; ++i) {
        list += std::string{static_cast<char>('A' + i % 26), static_cast<char>('A' + i / 26 % 26),
                            'Z'} +
                "\n";
    }
    dir_.write("03.dct", list);
    tui::WorkbenchState state = kwtest::stateFromText("QXJ");
    tui::handleKey(state, key(KeyKind::Enter));
    const std::size_t count = state.candidates.words.size();
    ASSERT_GT(count, 100u);
    tui::handleKey(state, key(KeyKind::End));
    EXPECT_EQ(state.candidates.chosen, count - 1);
    // The chosen word is always among the rows drawn.
    const std::string last = state.candidates.words.back();
    bool shown = false;
    for (const std::string& row : kwtest::screenRows(state)) {
        // The number in front of a word is its place counted from 1, so the last word carries the
        // count itself. Searching for number and word together makes sure it is the right row.
        shown = shown || row.find(std::to_string(count) + ".  " + last) != std::string::npos;
    }
    EXPECT_TRUE(shown);
    // Down on the last word stays there; the choice does not wrap round to the first.
    tui::handleKey(state, key(KeyKind::Down));
    EXPECT_EQ(state.candidates.chosen, count - 1);
    tui::handleKey(state, key(KeyKind::PageUp));
    EXPECT_LT(state.candidates.chosen, count - 1);
    tui::handleKey(state, key(KeyKind::Home));
    EXPECT_EQ(state.candidates.chosen, 0u);
    tui::handleKey(state, kwtest::letter('x')); // a letter does not reach the key
    EXPECT_EQ(state.mode, tui::Mode::Candidates);
    tui::handleKey(state, key(KeyKind::Escape));
    EXPECT_EQ(state.mode, tui::Mode::Text);
    EXPECT_EQ(keyText(state.key), "..........................");
}

// When no list can be offered, Enter leaves the workbench in text mode and the reason goes to the
// status line. A missing list and a list without a fitting word get different messages.
TEST_F(Candidates, WordsTheListsCannotHave) {
    struct Case {
        const char* what;
        const char* text;
        const char* status;
    };
    const Case cases[] = {
        {"one letter", "Q XZ", "The word lists hold words of 2 to 18 letters; Q has 1."},
        {"nineteen letters", "ABCDEFGHIJKLMNOPQRS",
         "The word lists hold words of 2 to 18 letters; ABCDEFGHIJKLMNOPQRS has 19."},
        {"no list of that length", "QXZR", "No word list for words of 4 letters"},
        {"nothing fits", "QQQ", "No word of 03.dct fits QQQ"},
        {"a directory by the list's name", "QXZRST", "No word list for words of 6 letters"},
        {"a FIFO by the list's name", "QXZRS", "No word list for words of 5 letters"},
    };
    // Opening a FIFO for reading normally blocks until someone writes to it, so code that opened
    // this one like a plain file would hang the test. The directory below is a name that exists
    // but cannot be read as a list. Both must be reported as if there were no list.
    ASSERT_EQ(::mkfifo(dir_.file("05.dct").c_str(), 0600), 0);
    std::filesystem::create_directory(dir_.file("06.dct"));
    for (const Case& c : cases) {
        tui::WorkbenchState state = kwtest::stateFromText(c.text);
        tui::handleKey(state, key(KeyKind::Enter));
        EXPECT_EQ(state.mode, tui::Mode::Text) << c.what;
        EXPECT_EQ(state.status, c.status) << c.what;
    }
}

// The fixture has no four-letter list, so the installed one is used. WORD fits QXZR, while THAT
// does not, because its T comes twice.
TEST_F(Candidates, TheInstalledListWhenTheDirectoryHasNone) {
    testing_support::TempDir installed;
    installed.write("04.dct", "WORD\nTHAT\n");
    tui::WorkbenchState state = kwtest::stateFromText("QXZR");
    state.installedWords = installed.path();
    tui::handleKey(state, key(KeyKind::Enter));
    ASSERT_EQ(state.mode, tui::Mode::Candidates) << state.status;
    EXPECT_EQ(state.candidates.words, std::vector<std::string>{"WORD"});
    // The directory's own list comes first.
    installed.write("03.dct", "CAT\n");
    // CAT would fit QXZ as well, so finding THE in front shows that the working directory's list
    // went ahead of the installed one.
    tui::WorkbenchState other = kwtest::stateFromText("QXZ");
    other.installedWords = installed.path();
    tui::handleKey(other, key(KeyKind::Enter));
    EXPECT_EQ(other.candidates.words.front(), "THE");
}

TEST_F(Candidates, TheListNeverHidesTheCursorsLine) {
    std::string text;
    for (int i = 0; i < 60; ++i) {
        text += "QXZ QXZ QXZ\n";
    }
    for (const auto& [width, height] : {std::pair{80, 24}, std::pair{120, 40}}) {
        tui::WorkbenchState state = kwtest::stateFromText(text, width, height);
        // Going down 30 lines of a text longer than the screen puts the cursor at many heights, so
        // the list has to find room above or below it, at both screen sizes.
        for (int line = 0; line < 30; ++line) {
            tui::handleKey(state, key(KeyKind::Enter));
            ASSERT_EQ(state.mode, tui::Mode::Candidates);
            const tui::CellGrid grid = kwtest::drawn(state);
            const auto [row, column] = *tui::screenCursor(state);
            for (int x = 0; x < grid.width(); ++x) {
                // The cipher row and the plain row under it both have to stay free of the panel,
                // across the full width.
                for (const int y : {row, row + 1}) {
                    const tui::Style style = grid.at(y, x).style;
                    EXPECT_NE(style, tui::Style::Panel)
                        << width << "x" << height << " line " << line;
                    EXPECT_NE(style, tui::Style::PanelChosen);
                }
            }
            EXPECT_EQ(grid.at(row, column).style, tui::Style::Cursor);
            // The list must be closed first: while it is open, Down moves the choice and not the
            // cursor.
            tui::handleKey(state, key(KeyKind::Escape));
            tui::handleKey(state, key(KeyKind::Down));
        }
    }
}

} // namespace
