// The status line: the reason before a file's name, the name shortened in its middle to fit,
// and a solved puzzle said as solved with the save offered.
#include "tests/keywright/tui/workbench_fixture.h"
#include "tests/support/temp_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(StatusLine, ALongNameLosesItsMiddle) {
    struct Case {
        std::string text;
        int columns;
        std::string shown;
    };
    // The limit counts characters, not bytes, and includes the ellipsis. Eleven letters in 10
    // columns leave 9 beside it: 4 from the front and 5 from the end, the end getting the odd one.
    // With one column only the ellipsis is left, with none nothing is written.
    const Case cases[] = {
        {"short", 10, "short"},
        {"abcdefghij", 10, "abcdefghij"},
        {"abcdefghijk", 10, "abcd\u2026ghijk"},
        {"/home/notes/solution.sln", 12, "/home\u2026on.sln"},
        {"\u00e9t\u00e9/notes/x.txt", 10, "\u00e9t\u00e9/\u2026x.txt"},
        {"abc", 1, "\u2026"},
        {"abc", 0, ""},
    };
    for (const Case& c : cases) {
        tui::CellGrid grid(20, 1);
        // Writing starts in column 2, so the returned end less 2 is the width used. With a limit
        // of 0 the text comparison is of empty strings, and only this width can fail.
        const int end = grid.putShortened(0, 2, c.text, tui::Style::Status, c.columns);
        const std::string row = grid.rowText(0);
        EXPECT_EQ(row.substr(2, c.shown.size()), c.shown) << c.text << " in " << c.columns;
        EXPECT_LE(end - 2, c.columns) << c.text;
    }
}

// A name longer than any window, whatever the temporary directory's name.
std::string longName() {
    // Six folders of over 50 characters each make a name of more than 300. The number in each
    // folder lets a test tell that the end shown is really the last folder's.
    std::string name = "/";
    for (int i = 0; i < 6; ++i) {
        name += "a-rather-long-folder-name-for-my-newspaper-puzzles-" + std::to_string(i) + "/";
    }
    return name + "solution.sln";
}

TEST(StatusLine, TheReasonComesBeforeTheName) {
    for (const int width : {80, 120}) {
        tui::WorkbenchState state = kwtest::stateFromText("QXZ\n", width, 24);
        // The reason and the name are passed separately, so that only the name is shortened and
        // the reason stays whole.
        tui::setStatusNaming(state, "Not saved: Is a directory: ", longName(), true);
        const std::string row = kwtest::drawn(state).rowText(state.screen.statusRow);
        EXPECT_EQ(row.find(" Not saved: Is a directory: /a-rather"), 0u) << row;
        EXPECT_NE(row.find("\u2026"), std::string::npos) << row;
        // The end of the name matters most to the user: the file itself and the end of its folder
        // must survive the cut.
        EXPECT_NE(row.find("-5/solution.sln "), std::string::npos) << row;
        // Q is one of three letters, hence 33.3%. The long name has to leave room for this count
        // at the end of the row.
        EXPECT_NE(row.find("Q 1x 33.3%"), std::string::npos) << row << ": the count stays";
    }
}

TEST(StatusLine, AFailedSaveInADeepFolderSaysWhyFirst) {
    testing_support::TempDir dir;
    std::filesystem::path deep = dir.path();
    for (int i = 0; i < 3; ++i) {
        deep /= "a-rather-long-folder-name-for-my-newspaper-puzzles";
    }
    // A directory with the solution file's name makes the save fail for every user, root included,
    // which missing write permission would not.
    std::filesystem::create_directories(deep / "solution.sln");
    // Ctrl-S saves to solution.sln in the working directory, so the test has to move into the deep
    // folder first.
    testing_support::WorkingDirectory inside(deep.string());
    tui::WorkbenchState state = kwtest::stateFromText("QXZ\n");
    tui::handleKey(state, kwtest::ctrl('S'));
    const std::string row = kwtest::drawn(state).rowText(state.screen.statusRow);
    EXPECT_EQ(row.find(" Not saved: Is a directory: "), 0u) << row;
    EXPECT_NE(row.find("/solution.sln"), std::string::npos) << row;
}

TEST(StatusLine, ASolvedPuzzleSaysSoAndOffersTheSave) {
    struct Case {
        const char* what;
        std::vector<tui::KeyEvent> keys;
        bool said;
    };
    using kwtest::ctrl;
    using kwtest::letter;
    // The text has three different letters, so t, h and e fill the key. The redo case takes e back
    // and sets it again, which completes the key a second time. In the last case the key is
    // already full when a replaces a letter at Home, so nothing becomes solved at that moment and
    // the message must not show.
    const Case cases[] = {
        {"the last letter typed", {letter('t'), letter('h'), letter('e')}, true},
        {"not yet", {letter('t'), letter('h')}, false},
        {"solved again by redo",
         {letter('t'), letter('h'), letter('e'), ctrl('Z'), ctrl('Y')},
         true},
        {"a letter changed while solved",
         {letter('t'), letter('h'), letter('e'), ctrl('K'), ctrl('Z'),
          kwtest::key(tui::KeyKind::Home), letter('a')},
         false},
    };
    for (const Case& c : cases) {
        tui::WorkbenchState state = kwtest::stateFromText("QXZ QX.\n");
        for (const tui::KeyEvent& key : c.keys) {
            tui::handleKey(state, key);
        }
        const std::string row = kwtest::drawn(state).rowText(state.screen.statusRow);
        // The message starts in column 1, after the blank margin. Comparing the result with said
        // checks both that it appears and that it stays away.
        EXPECT_EQ(row.find("Solved! Ctrl-S adds it to solution.sln, Ctrl-E exports it") == 1,
                  c.said)
            << c.what << ": " << row;
    }
}

} // namespace
