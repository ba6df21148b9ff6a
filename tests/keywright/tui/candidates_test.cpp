// The candidate list: the words of a list that fit the cursor's word and the key, in list
// order; choosing, taking one into the key as one step, closing.
#include "tests/keywright/tui/workbench_fixture.h"
#include "tests/support/temp_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

using kwtest::ctrl;
using kwtest::key;
using kwtest::keyText;
using tui::KeyKind;

// The tests work inside a temporary directory, because the lists are looked up by name in the
// working directory. dir_ has to be declared before here_, which is built from its path. A test
// that writes 03.dct again replaces the list written here.
class Candidates : public ::testing::Test {
  protected:
    Candidates() : here_(dir_.path()) {
        // Commonest first, as the starter lists are; a lower-case entry fits like a capital
        // one; lines that are no word of three letters never fit, and a word listed twice
        // is offered once.
        dir_.write("03.dct",
                   "THE\r\nAND\r\nSEE\r\nTOO\r\nfor\r\nTH\r\nTHEM\r\nT E\r\nAND\r\nWAS \r\n");
        // The capitals in the name are on purpose: the case with OF and TO finds its words only if
        // the list is found whatever the case of its ending.
        dir_.write("02.DCT", "OF\nTO\n");
    }
    testing_support::TempDir dir_;
    testing_support::WorkingDirectory here_;
};

TEST_F(Candidates, EveryFittingWordInListOrder) {
    struct Case {
        const char* what;
        const char* text;
        // Typing sets the key from the first letter on and moves the cursor along, which is why
        // the loop puts the cursor in place afterwards.
        const char* typed; // typed from the first letter on, before the list is opened
        std::size_t cursor;
        std::vector<std::string> words;
    };
    // A word fits when equal cipher letters meet equal plain letters and different ones meet
    // different ones. QXZ therefore refuses SEE and TOO, while QXX takes just those two. In the
    // fourth case R=e is already in the key, so THE is refused although Q, X and Z are still open.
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
        state.cursor = c.cursor;
        kwtest::press(state, key(KeyKind::Enter));
        ASSERT_EQ(state.mode, tui::Mode::Candidates) << c.what << ": " << state.status;
        EXPECT_EQ(state.candidates.words, c.words) << c.what;
        // Only the start of the status is compared, because the name of the list follows the
        // count. One word needs the singular form, as in the case that leaves THE alone.
        const std::string fit =
            std::to_string(c.words.size()) + (c.words.size() == 1 ? " word fits" : " words fit");
        EXPECT_EQ(state.status.substr(0, fit.size()), fit) << c.what;
    }
}

// The list is THE, AND, for, WAS, so Down, Down, Up goes from 0 to 1 to 2 and back to 1, which is
// AND.
TEST_F(Candidates, TheChosenWordGoesIntoTheKeyAsOneStep) {
    tui::WorkbenchState state = kwtest::stateFromText("QXZ ZXQ");
    kwtest::press(state, key(KeyKind::Enter));
    kwtest::press(state, key(KeyKind::Down));
    kwtest::press(state, key(KeyKind::Down));
    kwtest::press(state, key(KeyKind::Up)); // AND
    // While chosen, the text shows what the word would give, in the trial style.
    const tui::CellGrid grid = kwtest::drawn(state);
    // The plain line is drawn right below its cipher line, and one blank column stands before the
    // text. Column 5 is thus the d of "dna", a place in the second word, which shows that the
    // trial reaches the whole text and not just the word under the cursor.
    const int plainRow = state.screen.textTop + 1;
    EXPECT_EQ(grid.rowText(plainRow).substr(0, 8), " and dna");
    EXPECT_EQ(grid.at(plainRow, 5).style, tui::Style::Trial);
    EXPECT_EQ(keyText(state.key), "..........................") << "nothing taken yet";
    kwtest::press(state, key(KeyKind::Enter));
    EXPECT_EQ(state.mode, tui::Mode::Text);
    // Q, X and Z are positions 16, 23 and 25 of the key, and they receive a, n and d.
    EXPECT_EQ(keyText(state.key), "................a......n.d");
    // A single undo must clear the three letters together; had they been stored one by one, two of
    // them would remain.
    kwtest::press(state, ctrl('Z'));
    EXPECT_EQ(keyText(state.key), "..........................");
}

TEST_F(Candidates, AClickChoosesAWordAndASecondClickTakesIt) {
    tui::WorkbenchState state = kwtest::stateFromText("QXZ ZXQ");
    kwtest::press(state, key(KeyKind::Enter));
    // The place to click is searched for in the drawn rows, so the test does not depend on where
    // the box is put.
    const auto rows = kwtest::screenRows(state);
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
    // Without this check a missing entry would leave row at -1 and the clicks below would go
    // nowhere useful.
    ASSERT_GE(row, 0);
    kwtest::press(state, kwtest::click(row, column));
    EXPECT_EQ(state.candidates.chosen, 1u);
    EXPECT_EQ(keyText(state.key), "..........................");
    // A click elsewhere neither closes the list nor forgets the choice, so the next click on AND
    // still counts as the second one and takes it.
    kwtest::press(state, kwtest::click(state.screen.statusRow, 1)); // outside the list
    EXPECT_EQ(state.mode, tui::Mode::Candidates);
    kwtest::press(state, kwtest::click(row, column));
    EXPECT_EQ(state.mode, tui::Mode::Text);
    EXPECT_EQ(keyText(state.key), "................a......n.d");
}

TEST_F(Candidates, ScrollingChoosingAndClosing) {
    std::string list;
    // The first letter runs through A to Z before the second moves on, so the 600 entries differ:
    // 0 gives AAZ, 1 gives BAZ, 26 gives ABZ.
    for (int i = 0; i < 600; ++i) {
        list += std::string{static_cast<char>('A' + i % 26), static_cast<char>('A' + i / 26 % 26),
                            'Z'} +
                "\n";
    }
    dir_.write("03.dct", list);
    tui::WorkbenchState state = kwtest::stateFromText("QXJ AB");
    kwtest::press(state, key(KeyKind::Enter));
    // Entries with a repeated letter, such as AAZ or ZAZ, cannot fit QXJ. The number of words is
    // therefore less than 600 and is taken from the state.
    const std::size_t count = state.candidates.words.size();
    // More than 100 words do not fit on the screen at once, so End has to scroll the list to show
    // the last one.
    ASSERT_GT(count, 100u);
    kwtest::press(state, key(KeyKind::End));
    EXPECT_EQ(state.candidates.chosen, count - 1);
    // The chosen word is always among the rows drawn.
    const std::string last = state.candidates.words.back();
    bool shown = false;
    for (const std::string& row : kwtest::screenRows(state)) {
        // The number and the word are searched for together, so the test also fails if the rows
        // scroll but are numbered wrongly.
        shown = shown || row.find(std::to_string(count) + ".  " + last) != std::string::npos;
    }
    EXPECT_TRUE(shown);
    // At the last word Down stays put; it does not go round to the first.
    kwtest::press(state, key(KeyKind::Down));
    EXPECT_EQ(state.candidates.chosen, count - 1);
    kwtest::press(state, key(KeyKind::PageUp));
    EXPECT_LT(state.candidates.chosen, count - 1);
    kwtest::press(state, key(KeyKind::Home));
    EXPECT_EQ(state.candidates.chosen, 0u);
    // Escape after all this moving about must leave the key empty, since no word was taken.
    kwtest::press(state, key(KeyKind::Escape));
    EXPECT_EQ(state.mode, tui::Mode::Text);
    EXPECT_EQ(keyText(state.key), "..........................");
}

TEST_F(Candidates, KeysThatChooseStayWithinTheList) {
    // Forty words, AXZ to TYZ; the list shows fewer at once (a page).
    std::string list;
    // With X or Y in the middle, Z at the end and A to T in front, no entry repeats a letter, so 2
    // times 20 gives 40 words that fit. Word 0 is AXZ and word 39 is TYZ.
    for (const char second : {'X', 'Y'}) {
        for (char first = 'A'; first <= 'T'; ++first) {
            list += std::string{first, second, 'Z'} + "\n";
        }
    }
    dir_.write("03.dct", list);
    // This first state serves to get the words by index and to check the length of a page; the
    // cases below use fresh states.
    tui::WorkbenchState probe = kwtest::stateFromText("QXJ");
    kwtest::press(probe, key(KeyKind::Enter));
    const std::vector<std::string> words = probe.candidates.words;
    ASSERT_EQ(words.size(), 40u);
    bool lastShown = false;
    for (const std::string& row : kwtest::screenRows(probe)) {
        lastShown = lastShown || row.find("40.  TYZ") != std::string::npos;
    }
    // If the whole list fitted in the box, the page keys would have nothing to move past and the
    // cases would prove little.
    ASSERT_FALSE(lastShown) << "the list is longer than a page";
    struct Case {
        const char* what;
        std::size_t from;
        KeyKind key;
        int presses;
        std::size_t to;
    };
    // From 38 a page would lead beyond 39, and from 1 it would lead below 0, so both must stop at
    // the end of the list. As the index is unsigned, a plain subtraction would wrap round to a
    // huge number instead.
    const Case cases[] = {
        {"PgDn near the end to the last word", 38, KeyKind::PageDown, 1, 39},
        {"PgDn on the last word stays", 39, KeyKind::PageDown, 3, 39},
        {"Down on the last word stays", 39, KeyKind::Down, 1, 39},
        {"PgUp near the start to the first word", 1, KeyKind::PageUp, 1, 0},
        {"Up on the first word stays", 0, KeyKind::Up, 1, 0},
    };
    for (const Case& c : cases) {
        tui::WorkbenchState state = kwtest::stateFromText("QXJ AB");
        kwtest::press(state, key(KeyKind::Enter));
        // Setting the index directly saves the presses that would lead there, and the keys then
        // start from a known word.
        state.candidates.chosen = c.from;
        for (int i = 0; i < c.presses; ++i) {
            kwtest::press(state, key(c.key));
        }
        EXPECT_EQ(state.candidates.chosen, c.to) << c.what;
        // Enter takes the word chosen, within the list.
        kwtest::press(state, key(KeyKind::Enter));
        // The status shows the plain word in small letters, while the list holds capitals. For
        // index 39, TYZ becomes "QXJ is tyz". Taking the word also proves that the index is usable
        // and not merely equal to the expected number.
        std::string taken = words[c.to];
        for (char& letter : taken) {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
        EXPECT_EQ(state.status, "QXJ is " + taken) << c.what;
    }
}

// The list moves on only when the chosen word would leave its box, and a page is as many
// words as the box shows.
TEST_F(Candidates, TheListScrollsWithTheRowsItShows) {
    std::string list;
    for (const char second : {'X', 'Y'}) {
        for (char first = 'A'; first <= 'T'; ++first) {
            list += std::string{first, second, 'Z'} + "\n";
        }
    }
    dir_.write("03.dct", list);
    // Reads from the drawn rows which entries are on show, in screen order, so scrolling is judged
    // by what the user sees and not by an index in the state.
    const auto shownNumbers = [](const tui::WorkbenchState& state) {
        std::vector<int> numbers;
        for (const std::string& row : kwtest::screenRows(state)) {
            for (int n = 1; n <= 40; ++n) {
                const std::string entry = std::to_string(n) + ".  ";
                const std::size_t at = row.find(entry);
                // The character before the number must be a blank, or "1.  " would be found inside
                // "11.  " and entry 1 would seem to be shown.
                if (at != std::string::npos && (at == 0 || row[at - 1] == ' ')) {
                    numbers.push_back(n);
                }
            }
        }
        return numbers;
    };
    // The height of the box depends on the screen, so the number of rows is measured at each
    // height and not written down.
    for (const int height : {24, 30, 40}) {
        tui::WorkbenchState state = kwtest::stateFromText("QXJ AB\nQXJ\nQXJ", 80, height);
        kwtest::press(state, key(KeyKind::Enter));
        ASSERT_EQ(state.mode, tui::Mode::Candidates) << height << state.status;
        const std::vector<int> first = shownNumbers(state);
        ASSERT_FALSE(first.empty()) << height;
        // With all 40 words in view there would be no scrolling to test.
        ASSERT_LT(first.size(), 40u) << height;
        const std::size_t rows = first.size();
        EXPECT_EQ(first.front(), 1) << height;
        // The first word is chosen at the start, so one press fewer than there are rows leads to
        // the last row shown. With 10 rows, 9 presses reach index 9.
        for (std::size_t i = 0; i + 1 < rows; ++i) {
            kwtest::press(state, key(KeyKind::Down));
        }
        EXPECT_EQ(shownNumbers(state), first) << height << ": the last row chosen, no scroll";
        // The next Down would leave the box, so the list moves by one row and starts at 2, not at
        // the next page.
        kwtest::press(state, key(KeyKind::Down));
        const std::vector<int> next = shownNumbers(state);
        ASSERT_FALSE(next.empty()) << height;
        EXPECT_EQ(next.front(), 2) << height << ": one row on";
        kwtest::press(state, key(KeyKind::Home));
        kwtest::press(state, key(KeyKind::PageDown));
        // Going from index 0 by a page of 10 rows leads to index 10, the first word that was out
        // of sight.
        EXPECT_EQ(state.candidates.chosen, rows) << height << ": a page is the rows shown";
    }
}

TEST_F(Candidates, EscClosesTheListAndItsTrialWithIt) {
    tui::WorkbenchState state = kwtest::stateFromText("QXZ ZXQ");
    kwtest::press(state, key(KeyKind::Enter));
    kwtest::press(state, key(KeyKind::Down)); // AND, tried in the text
    kwtest::press(state, key(KeyKind::Escape));
    EXPECT_EQ(state.mode, tui::Mode::Text);
    const tui::CellGrid grid = kwtest::drawn(state);
    const int plainRow = state.screen.textTop + 1;
    // The whole row is looked at, because the trial also coloured the second word, where AND reads
    // "dna".
    for (int x = 0; x < grid.width(); ++x) {
        EXPECT_NE(grid.at(plainRow, x).style, tui::Style::Trial) << "column " << x;
    }
    EXPECT_EQ(grid.rowText(plainRow).find("and"), std::string::npos) << grid.rowText(plainRow);
}

// The letter belongs to the text and not to the list: Q at position 16 gets x, the cursor moves on
// by one, and the word AND that was chosen leaves no letter behind.
TEST_F(Candidates, ALetterTypedWhileTheListIsOpenClosesItAndIsTyped) {
    tui::WorkbenchState state = kwtest::stateFromText("QXZ ZXQ");
    kwtest::press(state, key(KeyKind::Enter));
    kwtest::press(state, key(KeyKind::Down));
    kwtest::press(state, kwtest::letter('x'));
    EXPECT_EQ(state.mode, tui::Mode::Text);
    EXPECT_EQ(keyText(state.key), "................x.........") << "Q is x, AND not taken";
    EXPECT_EQ(state.cursor, 1u);
}

TEST_F(Candidates, WordsTheListsCannotHave) {
    struct Case {
        const char* what;
        const char* text;
        const char* status;
    };
    // The cases fail at different stages. The first two are refused for their length, the next has
    // no 04.dct to open, QQQ finds a list without a word of three equal letters, and the last two
    // find something by the right name that is not an ordinary file.
    const Case cases[] = {
        {"one letter", "Q XZ", "The word lists hold words of 2 to 18 letters; Q has 1."},
        {"nineteen letters", "ABCDEFGHIJKLMNOPQRS",
         "The word lists hold words of 2 to 18 letters; ABCDEFGHIJKLMNOPQRS has 19."},
        {"no list of that length", "QXZR",
         "No word list for words of 4 letters in the starter lists"},
        {"nothing fits", "QQQ", "No word of 03.dct fits QQQ"},
        {"a directory by the list's name", "QXZRST", "06.dct is no word list that can be read"},
        {"a FIFO by the list's name", "QXZRS", "05.dct is no word list that can be read"},
    };
    // Opening a FIFO for reading normally waits until somebody writes to it. A list reader that
    // did so would hang here for good, so this entry also proves that the workbench gets past it.
    ASSERT_EQ(::mkfifo(dir_.file("05.dct").c_str(), 0600), 0);
    std::filesystem::create_directory(dir_.file("06.dct"));
    for (const Case& c : cases) {
        tui::WorkbenchState state = kwtest::stateFromText(c.text);
        kwtest::press(state, key(KeyKind::Enter));
        // A refusal opens no empty list; the workbench stays in the text with the reason in its
        // status line.
        EXPECT_EQ(state.mode, tui::Mode::Text) << c.what;
        EXPECT_EQ(state.status, c.status) << c.what;
    }
}

TEST_F(Candidates, TheInstalledListWhenTheDirectoryHasNone) {
    testing_support::TempDir installed;
    // The working directory has lists for two and three letters only, so a word of four must come
    // from here. THAT is left out because its T occurs twice while QXZR has four different
    // letters.
    installed.write("04.dct", "WORD\nTHAT\n");
    tui::WorkbenchState state = kwtest::stateFromText("QXZR");
    state.installedWords = installed.path();
    kwtest::press(state, key(KeyKind::Enter));
    ASSERT_EQ(state.mode, tui::Mode::Candidates) << state.status;
    EXPECT_EQ(state.candidates.words, std::vector<std::string>{"WORD"});
    // The directory's own list comes first.
    installed.write("03.dct", "CAT\n");
    tui::WorkbenchState other = kwtest::stateFromText("QXZ");
    other.installedWords = installed.path();
    kwtest::press(other, key(KeyKind::Enter));
    // CAT would fit QXZ as well as THE does, so finding THE in front shows that the directory's
    // list was used.
    EXPECT_EQ(other.candidates.words.front(), "THE");
}

TEST_F(Candidates, TheListNeverHidesTheCursorsLine) {
    std::string text;
    // There are more lines than either screen can show, so the walk down also covers lines that
    // are reached by scrolling.
    for (int i = 0; i < 60; ++i) {
        text += "QXZ QXZ QXZ\n";
    }
    // Two screen sizes are tried, since the room left for the box above or below the cursor
    // differs between them.
    for (const auto& [width, height] : {std::pair{80, 24}, std::pair{120, 40}}) {
        tui::WorkbenchState state = kwtest::stateFromText(text, width, height);
        for (int line = 0; line < 30; ++line) {
            kwtest::press(state, key(KeyKind::Enter));
            ASSERT_EQ(state.mode, tui::Mode::Candidates);
            const tui::CellGrid grid = kwtest::drawn(state);
            const auto [row, column] = *tui::screenCursor(state);
            for (int x = 0; x < grid.width(); ++x) {
                // The cursor's line takes two rows, the cipher letters and the plain letters under
                // them, and the box may cover neither.
                for (const int y : {row, row + 1}) {
                    const tui::Style style = grid.at(y, x).style;
                    EXPECT_NE(style, tui::Style::Panel)
                        << width << "x" << height << " line " << line;
                    EXPECT_NE(style, tui::Style::PanelChosen);
                }
            }
            EXPECT_EQ(grid.at(row, column).style, tui::Style::Cursor);
            // The list has to be closed first; with it open, Down would choose the next word and
            // the cursor would stay on its line.
            kwtest::press(state, key(KeyKind::Escape));
            kwtest::press(state, key(KeyKind::Down));
        }
    }
}

} // namespace

namespace {

TEST_F(Candidates, ALineIsOneEntryOrNone) {
    // A line longer than the word is no entry, never the first letters and then the rest;
    // the characters beside the letters in ASCII are no letters.
    dir_.write("05.dct", "ABCDEFGHIJ\r\nQRSTU\r\n  VWXYZ \nAB CD\nAB@DE\nAB[DE\nab`de\nab{de\n"
                         "abcdef\nKLMNO\rPQRSV\x1aJKLMN\n");
    // Five different letters, so any entry of five different letters fits, and a word that is
    // absent below was refused for the form of its line.
    tui::WorkbenchState state = kwtest::stateFromText("QXZRS");
    kwtest::press(state, key(KeyKind::Enter));
    ASSERT_EQ(state.mode, tui::Mode::Candidates) << state.status;
    // Blanks around VWXYZ are dropped, but one inside AB CD spoils the entry. A lone carriage
    // return ends a line, which separates KLMNO from PQRSV. The byte 0x1A ends the list, so JKLMN
    // after it is not offered although it would fit.
    EXPECT_EQ(state.candidates.words,
              (std::vector<std::string>{"QRSTU", "VWXYZ", "KLMNO", "PQRSV"}));
}

TEST_F(Candidates, APatternTypedAfterSlash) {
    struct Case {
        const char* what;
        const char* typed;
        // A full stop that was typed appears as a question mark, so the two ways to write a blank
        // look the same.
        const char* shown; // in the prompt
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"known letters and blanks", "t??", "t??", {"THE", "TOO"}},
        {"a full stop is a blank too", ".ee", "?ee", {"SEE"}},
        {"a cipher word not in the text", "QXX", "QXX", {"SEE", "TOO"}},
        {"cipher letters beside known ones", "tQQ", "tQQ", {"TOO"}},
        {"a cipher letter the key gives", "A?d", "A?d", {"AND"}},
    };
    for (const Case& c : cases) {
        tui::WorkbenchState state = kwtest::stateFromText("AXZ");
        // A=a is put straight into the key, so the cursor does not move and the pattern with A has
        // a known letter to use.
        tui::assignLetter(state.key, 'A', 'a');
        kwtest::press(state, kwtest::letter('/'));
        ASSERT_EQ(state.mode, tui::Mode::Pattern) << c.what;
        // The # must be ignored. The prompt ends in an underscore, so finding the pattern with the
        // underscore right behind it shows that nothing was added in between.
        kwtest::typeText(state, std::string(c.typed) + "#"); // a character no pattern holds
        EXPECT_NE(state.status.find(std::string(c.shown) + "_"), std::string::npos)
            << c.what << ": " << state.status;
        kwtest::press(state, key(KeyKind::Enter));
        ASSERT_EQ(state.mode, tui::Mode::Candidates) << c.what << ": " << state.status;
        EXPECT_EQ(state.candidates.words, c.words) << c.what;
    }
    // A cipher word found goes into the key at its cipher letters only.
    tui::WorkbenchState state = kwtest::stateFromText("QXZ");
    kwtest::press(state, kwtest::letter('/'));
    kwtest::typeText(state, "tRR");
    kwtest::press(state, key(KeyKind::Enter));
    kwtest::press(state, key(KeyKind::Enter));
    EXPECT_EQ(keyText(state.key), ".................o........");
    // Known letters alone give the key nothing; Esc leaves the prompt.
    kwtest::press(state, kwtest::letter('/'));
    kwtest::typeText(state, "t?e");
    kwtest::press(state, key(KeyKind::Enter));
    kwtest::press(state, key(KeyKind::Enter));
    // A pattern without cipher letters has nothing to put into the key, so the list stays open and
    // the status says why.
    EXPECT_EQ(state.mode, tui::Mode::Candidates);
    EXPECT_NE(state.status.find("nothing to take"), std::string::npos) << state.status;
    kwtest::press(state, key(KeyKind::Escape));
    kwtest::press(state, kwtest::letter('/'));
    // Backspace and Esc in the prompt concern the pattern alone; R=o from before must still be in
    // the key afterwards.
    kwtest::press(state, key(KeyKind::Backspace));
    kwtest::press(state, key(KeyKind::Escape));
    EXPECT_EQ(state.mode, tui::Mode::Text);
    EXPECT_EQ(keyText(state.key), ".................o........");
}

// Each set holds one word of its own, so the word offered tells which set was read. The working
// directory has no 04.dct that would come before them.
TEST_F(Candidates, CtrlWGoesThroughTheSetsOfLists) {
    testing_support::TempDir installed;
    for (const char* folder : {"words", "words-large", "mine"}) {
        std::filesystem::create_directory(installed.file(folder));
    }
    installed.write("words/04.dct", "WORD\n");
    installed.write("words-large/04.dct", "BLUE\n");
    installed.write("mine/04.dct", "GLAD\n");
    tui::WorkbenchState state = kwtest::stateFromText("QXZR");
    state.installedWords = installed.file("words");
    state.wordSets = tui::standardWordSets(state.installedWords, installed.file("mine"));
    struct Step {
        const char* status; // after Ctrl-W
        const char* word;
        const char* list;
    };
    const std::string mine = installed.file("mine");
    // The first row is checked before Ctrl-W is pressed, and three presses then lead through the
    // sets and back to the first. An empty status is not compared, and an empty list name stands
    // for the path in the temporary directory, which is known only when the test runs.
    const Step steps[] = {
        {"", "WORD", "starter/04.dct"},
        {"Words from the large lists (Ctrl-W: the next set)", "BLUE", "large/04.dct"},
        {"", "GLAD", ""},
        {"Words from the starter lists (Ctrl-W: the next set)", "WORD", "starter/04.dct"},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        if (i > 0) {
            kwtest::press(state, ctrl('W'));
            if (*step.status != '\0') {
                EXPECT_EQ(state.status, step.status);
            }
        }
        kwtest::press(state, key(KeyKind::Enter));
        ASSERT_EQ(state.mode, tui::Mode::Candidates) << state.status;
        EXPECT_EQ(state.candidates.words, std::vector<std::string>{step.word});
        const std::string list = *step.list != '\0' ? step.list : mine + "/04.dct";
        EXPECT_EQ(state.candidates.listName, list);
        EXPECT_NE(state.status.find("(" + list + ")"), std::string::npos) << state.status;
        // The list is closed so that the next Ctrl-W is pressed in the text.
        kwtest::press(state, key(KeyKind::Escape));
    }
}

TEST_F(Candidates, ALongReadShowsItsProgressKeysAnswerAndEscStopsIt) {
    // A list of zero bytes, most of it a hole: read on and on, holding no word.
    { std::ofstream(dir_.file("05.dct")) << "QRSTU\n"; }
    // 8 shifted left by 30 is 8 GiB, long enough for the read to be still going while the test
    // presses keys. The added part takes hardly any room on a file system that supports holes.
    std::filesystem::resize_file(dir_.file("05.dct"), std::uintmax_t{8} << 30);
    tui::WorkbenchState state = kwtest::stateFromText("QXZRS");
    tui::ListJob job(-1);
    // The key and the job are driven separately here, so the test can look at the state while the
    // read is still going on.
    tui::handleKey(state, key(KeyKind::Enter));
    tui::runListJob(state, job);
    ASSERT_TRUE(job.running());
    // Asks again every millisecond for at most 20 seconds and returns the last answer, so a read
    // that hangs becomes a failed check and not a test without end.
    const auto until = [](auto done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    };
    // The percentage comes from the running read and may not be there at once. The status is
    // renewed only after it is known, or it could lack the number.
    ASSERT_TRUE(until([&job] { return job.percent().has_value(); }));
    tui::runListJob(state, job);
    EXPECT_EQ(state.status.rfind("Reading 05.dct: ", 0), 0u) << state.status;
    EXPECT_NE(state.status.find("% (Esc stops)"), std::string::npos) << state.status;
    // Keys answer while it reads.
    tui::handleKey(state, kwtest::letter('e'));
    EXPECT_EQ(keyText(state.key), "................e.........");
    tui::handleKey(state, key(KeyKind::Escape));
    // handleKey is given the state but not the job, so the wish to stop is passed on by this call.
    // The read ends some time later, and the next call after the wait puts the outcome into the
    // status.
    tui::runListJob(state, job);
    ASSERT_TRUE(until([&job] { return !job.running(); })) << "the read stopped";
    tui::runListJob(state, job);
    EXPECT_EQ(state.status, "Stopped reading 05.dct");
    EXPECT_EQ(state.mode, tui::Mode::Text);
    EXPECT_FALSE(state.listReading.busy);
}

TEST_F(Candidates, AListReadWhileTheKeyChangedIsNotShown) {
    // A list long enough to be read beside the key loop, every word fitting QXZRS.
    std::string list;
    // A pass adds 14 bytes, and the loop goes on until the list has reached 1 MiB.
    while (list.size() < 1024 * 1024) {
        list += "ABCDE\r\nFGHIJ\r\n";
    }
    dir_.write("05.dct", list);
    tui::WorkbenchState state = kwtest::stateFromText("QXZRS");
    tui::ListJob job(-1);
    tui::handleKey(state, key(KeyKind::Enter));
    tui::runListJob(state, job);
    // Were the list read at once, the letter typed below would come after the result and nothing
    // would be tested.
    ASSERT_TRUE(state.listReading.busy) << "read beside the loop";
    tui::handleKey(state, kwtest::letter('t')); // the key changes meanwhile
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (job.running() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // This call finds the finished result, sees that the key is no longer the one it was read for,
    // and drops it. ABCDE fitted the empty key but does not fit Q=t.
    tui::runListJob(state, job);
    EXPECT_EQ(state.mode, tui::Mode::Text);
    EXPECT_EQ(state.status, "The key changed while 05.dct was read; Enter reads it again");
    // Read again under the key as it is now: the words with t first.
    kwtest::press(state, key(KeyKind::Home));
    kwtest::press(state, key(KeyKind::Enter));
    EXPECT_EQ(state.mode, tui::Mode::Text);
    // Neither ABCDE nor FGHIJ begins with t, so the second reading finds nothing. Words offered
    // here would mean that the old result had been kept.
    EXPECT_EQ(state.status, "No word of 05.dct fits QXZRS");
}

} // namespace
