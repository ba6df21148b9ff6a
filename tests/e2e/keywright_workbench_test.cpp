// The keywright workbench on a real terminal (tmux), at 80x24 and, where the layout
// depends on the window's size, at 120x40 too: typing, moving, the
// taken-from case, undo and redo, the candidate list, a long text to its end, resizing, the
// session kept between runs, Ctrl-S's file, the errors, and the terminal given back.
#include "tests/e2e/support/run_program.h"
#include "tests/e2e/support/screen_reading.h"
#include "tests/e2e/support/tmux_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using e2e::TmuxSession;

const std::string program = e2e::programPath("keywright");

struct Size {
    int width;
    int height;
};

// The rows of the screen layout for a window height.
int statusRow(int height) {
    return height - 2;
}
int keyPlainRow(int height) {
    return height - 6; // the row under the cipher alphabet of the key panel
}
constexpr int keyLettersColumn = 8;

// A row with the unsolved-letter placeholder as '.', so that columns are characters.
std::string dotted(const std::string& row) {
    const std::string dot = "\u00B7";
    std::string out;
    for (std::size_t at = 0; at < row.size();) {
        if (row.compare(at, dot.size(), dot) == 0) {
            out += '.';
            at += dot.size();
        } else {
            out += row[at++];
        }
    }
    return out;
}

// The key as the panel shows it: 26 characters, '.' for a cipher letter not solved.
std::string shownKey(const TmuxSession& session, int height) {
    const std::string row = dotted(session.row(keyPlainRow(height)));
    return row.size() >= keyLettersColumn + 26 ? row.substr(keyLettersColumn, 26) : row;
}

// Starts the workbench in dir with args, its state directory inside dir; the terminal's
// modes are written to before.txt and after.txt around the run (after.txt appears whole).
std::string workbenchCommand(const e2e::ScratchDir& dir, const std::string& args,
                             const std::string& prog = program) {
    return "sh -c 'ulimit -c 0; stty -g > before.txt; XDG_STATE_HOME=" + dir.path() + "/state " +
           prog + " " + args +
           "; echo status $? > status.txt; stty -g > after.part; mv after.part after.txt; " +
           "sleep 60'";
}

bool waitForFile(const e2e::ScratchDir& dir, const std::string& name) {
    return e2e::waitUntil([&] { return dir.exists(name); }, 5000);
}

bool waitForKey(const TmuxSession& session, int height, const std::string& key) {
    return e2e::waitUntil([&] { return shownKey(session, height) == key; });
}

bool waitForStatus(const TmuxSession& session, int height, const std::string& text) {
    return e2e::waitUntil(
        [&] { return session.row(statusRow(height)).find(text) != std::string::npos; });
}

// A run of the workbench in an 80x24 window; Workbench runs the cases whose layout depends
// on the window's size at 80x24 and at 120x40.
class WorkbenchRun : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!e2e::haveTmux()) {
            GTEST_SKIP() << "tmux is not installed";
        }
    }
    virtual Size size() const { return {80, 24}; }
    int width() const { return size().width; }
    int height() const { return size().height; }
    std::unique_ptr<TmuxSession> start(const std::string& args) {
        auto session = std::make_unique<TmuxSession>(dir.path(), workbenchCommand(dir, args),
                                                     "xterm-256color", width(), height());
        EXPECT_TRUE(session->waitFor("cipher letters solved")) << dir.path();
        return session;
    }
    void quit(TmuxSession& session) {
        session.sendKeys({"C-q"});
        ASSERT_TRUE(waitForFile(dir, "after.txt"));
        EXPECT_EQ(dir.read("status.txt"), "status 0\n");
        EXPECT_EQ(dir.read("after.txt"), dir.read("before.txt")) << "the terminal's modes";
    }
    e2e::ScratchDir dir;
};

class Workbench : public WorkbenchRun, public ::testing::WithParamInterface<Size> {
  protected:
    Size size() const override { return GetParam(); }
};

// Scripts of keys as the terminal sends them, each step with what the screen shows after it;
// what the keys do is told in detail by the typing cases on the in-memory screen.
struct KeyStep {
    std::vector<std::string> keys;             // none: the screen at the start
    const char* key;                           // as the panel shows it afterwards
    const char* status;                        // a part of the status line
    std::optional<std::pair<int, int>> cursor; // none: no cursor shown
    const char* shown = "";                    // a text the screen shows afterwards
};

struct KeyScript {
    const char* name;
    const char* puzzle;
    std::vector<KeyStep> steps;
    const char* firstRow; // the first row of the decipherment at the end, '.' for open letters
};

std::ostream& operator<<(std::ostream& out, const KeyScript& script) {
    return out << script.name;
}

class KeysFromTheTerminal : public WorkbenchRun, public ::testing::WithParamInterface<KeyScript> {};

TEST_P(KeysFromTheTerminal, DoWhatTheirCommandsDo) {
    const KeyScript& script = GetParam();
    dir.write("puzzle.txt", script.puzzle);
    dir.write("03.dct", "THE\r\nAND\r\n");
    auto session = start("puzzle.txt");
    for (const KeyStep& step : script.steps) {
        SCOPED_TRACE(step.keys.empty() ? "at the start" : step.keys.back());
        session->sendKeys(step.keys);
        EXPECT_TRUE(session->waitFor(step.shown));
        ASSERT_TRUE(waitForKey(*session, height(), step.key)) << shownKey(*session, height());
        EXPECT_TRUE(waitForStatus(*session, height(), step.status));
        if (step.cursor) {
            EXPECT_TRUE(e2e::waitUntil([&] { return session->cursor() == *step.cursor; }));
        } else {
            EXPECT_TRUE(e2e::waitUntil([&] { return session->value("#{cursor_flag}") == "0"; }))
                << "no cursor on a text without letters";
        }
    }
    const std::string firstRow = script.firstRow;
    EXPECT_TRUE(e2e::waitUntil([&] {
        return dotted(session->row(2)).substr(0, firstRow.size()) == firstRow;
    })) << session->row(2);
    quit(*session);
}

constexpr const char* noLetters = "There is nothing to solve";

INSTANTIATE_TEST_SUITE_P(
    Scripts, KeysFromTheTerminal,
    ::testing::Values(
        KeyScript{
            "TypingTakingUndoAndRedo",
            "QXZ QX ZZQ.\n",
            {
                // The cursor starts on the first letter.
                {{}, "..........................", "", {{1, 1}}},
                {{"t"}, "................t.........", "Q is t", {{1, 2}}},
                {{"Left", "Right", "t"}, ".......................t..", "t taken from Q", {{1, 3}}},
                {{"BSpace"}, "..........................", "X removed", {{1, 2}}},
                {{"BSpace", "Right", "BSpace"},
                 "..........................",
                 "Q has no plain",
                 {{1, 1}}},
                {{"C-z"}, ".......................t..", "", {{1, 2}}},
                {{"C-y"}, "..........................", "", {{1, 2}}},
                // A letter typed while the list is open closes it and is typed.
                {{"Enter", "Down", "x"}, ".......................x..", "X is x", {{1, 3}}},
                {{"C-k"}, "..........................", "", {{1, 3}}},
                {{"C-z"}, ".......................x..", "", {{1, 3}}},
            },
            " .x. .x ...."},
        // Keys change nothing on a text without letters; F2's report shows that they were
        // read, and Esc closes it.
        KeyScript{"ATextWithoutLetters",
                  "1234 5678\n",
                  {
                      {{}, "..........................", noLetters, std::nullopt},
                      {{"a", "Enter", "PPage", "F2"},
                       "..........................",
                       noLetters,
                       std::nullopt,
                       "F2 Total"},
                      {{"Escape"}, "..........................", noLetters, std::nullopt},
                  },
                  " 1234 5678"}),
    [](const ::testing::TestParamInfo<KeyScript>& info) { return info.param.name; });

TEST_F(WorkbenchRun, MovingByLetterLineWordAndClick) {
    dir.write("puzzle.txt", "AB CD\nEFGH IJ\n");
    auto session = start("puzzle.txt");
    const auto at = [&](int row, int column) {
        return e2e::waitUntil([&] { return session->cursor() == std::pair{row, column}; });
    };
    session->sendKeys({"Tab"});
    EXPECT_TRUE(at(1, 4));
    session->sendKeys({"Down"});
    EXPECT_TRUE(at(4, 4));
    session->sendKeys({"End"});
    EXPECT_TRUE(at(4, 7));
    session->sendKeys({"Home"});
    EXPECT_TRUE(at(4, 1));
    session->sendKeys({"BTab"});
    EXPECT_TRUE(at(1, 4));
    session->sendKeys({"Up", "Left"});
    EXPECT_TRUE(at(1, 2));
    // A click (SGR mouse report) on the decipherment under I.
    session->tmux("send-keys -t " + session->name() +
                  " -H 1b 5b 3c 30 3b 37 3b 36 4d 1b 5b 3c 30 3b 37 3b 36 6d");
    EXPECT_TRUE(at(4, 6));
    quit(*session);
}

TEST_P(Workbench, TheCandidateListAndAcceptingAWord) {
    dir.write("puzzle.txt", "QXZ ZXQ QXX\n");
    dir.write("03.dct", "THE\r\nAND\r\nSEE\r\nFOR\r\n");
    auto session = start("puzzle.txt");
    session->sendKeys({"Enter"});
    ASSERT_TRUE(session->waitFor("3 words fit QXZ (03.dct)"));
    EXPECT_TRUE(session->waitFor("1.  THE"));
    EXPECT_TRUE(session->waitFor("3.  FOR"));
    session->sendKeys({"Down"});
    // The chosen word is tried in the text before it is taken.
    EXPECT_TRUE(e2e::waitUntil([&] { return session->row(2).substr(0, 12) == " and dna ann"; }));
    EXPECT_EQ(shownKey(*session, height()), "..........................");
    session->sendKeys({"Enter"});
    ASSERT_TRUE(waitForKey(*session, height(), "................a......n.d"));
    EXPECT_FALSE(session->waitFor("words fit", 200)) << "the list is closed";
    // One step: one undo takes the whole word back.
    session->sendKeys({"C-z"});
    EXPECT_TRUE(waitForKey(*session, height(), ".........................."));
    // Esc closes without a change.
    session->sendKeys({"Tab", "Tab", "Enter"});
    ASSERT_TRUE(session->waitFor("1 word fits QXX"));
    session->sendKeys({"Escape"});
    EXPECT_TRUE(session->waitForGone("1 word fits QXX"));
    EXPECT_EQ(shownKey(*session, height()), "..........................");
    quit(*session);
}

TEST_P(Workbench, ALongTextScrolledToItsEnd) {
    std::string text;
    for (int line = 1; text.size() < 100000; ++line) {
        text += "QXZ ABCDEF GHIJ KLMNOP QRST UVW XYZ ABCDEFGH IJKL MNOPQR STUV WXYZ ABC DEFG " +
                std::to_string(line) + "\n";
    }
    text += "THE LAST LINE.\n";
    dir.write("puzzle.txt", text);
    auto session = start("puzzle.txt");
    session->tmux("send-keys -t " + session->name() + " -N 1000 NPage");
    ASSERT_TRUE(session->waitFor("THE LAST LINE.", 20000));
    // The cursor is on the text's last letter, E.
    EXPECT_TRUE(waitForStatus(*session, height(), "E "));
    session->typeText("x");
    EXPECT_TRUE(waitForStatus(*session, height(), "E is x"));
    EXPECT_TRUE(session->waitFor("THE LAST LINE."));
    quit(*session);
}

TEST_P(Workbench, ResizeReflowsAndASmallWindowShowsANotice) {
    std::string line;
    for (int i = 0; i < 20; ++i) {
        line += "QXZ ABCDEF ";
    }
    dir.write("puzzle.txt", line + "\n");
    auto session = start("puzzle.txt");
    session->typeText("e");
    ASSERT_TRUE(waitForKey(*session, height(), "................e........."));
    session->resize(70, 20);
    EXPECT_TRUE(session->waitFor("at least 80x24"));
    session->typeText("z"); // ignored while the notice shows
    session->resize(100, 30);
    ASSERT_TRUE(session->waitFor("cipher letters solved"));
    EXPECT_TRUE(waitForKey(*session, 30, "................e........."));
    // The long line wrapped at a word's end within 98 columns: nine of its words.
    const std::string first = session->row(1);
    EXPECT_EQ(first.size(), 1u + 9 * 11 - 1) << first;
    session->resize(width(), height());
    EXPECT_TRUE(waitForKey(*session, height(), "................e........."));
    quit(*session);
}

TEST_F(WorkbenchRun, TheKeyIsKeptBetweenRunsAndFreshStartsEmpty) {
    dir.write("puzzle.txt", "QXZ QX ZZQ.\n");
    {
        auto session = start("puzzle.txt");
        session->typeText("the");
        ASSERT_TRUE(waitForKey(*session, height(), "................t......h.e"));
        quit(*session);
    }
    std::filesystem::remove(dir.file("after.txt"));
    {
        auto session = start("puzzle.txt");
        EXPECT_TRUE(waitForKey(*session, height(), "................t......h.e"));
        EXPECT_TRUE(waitForStatus(*session, height(), "last session is back"));
        quit(*session);
    }
    std::filesystem::remove(dir.file("after.txt"));
    {
        auto session = start("--fresh puzzle.txt");
        EXPECT_TRUE(waitForKey(*session, height(), ".........................."));
        quit(*session);
    }
    // A damaged session file is ignored with a message.
    std::filesystem::remove(dir.file("after.txt"));
    for (const auto& entry : std::filesystem::directory_iterator(dir.file("state/keywright"))) {
        std::string content = e2e::readFile(entry.path().string());
        content[content.find("key ") + 5] = 'q';
        std::ofstream(entry.path(), std::ios::trunc) << content;
    }
    {
        auto session = start("puzzle.txt");
        EXPECT_TRUE(waitForStatus(*session, height(), "damaged and is ignored"));
        EXPECT_EQ(shownKey(*session, height()), "..........................");
        quit(*session);
    }
}

TEST_F(WorkbenchRun, ASessionPathThatIsNoFileIsIgnoredWithoutWaiting) {
    // What may stand where the session file should: none of it may hold the workbench up.
    struct Case {
        const char* what;
        void (*make)(const std::string& path);
    };
    const Case cases[] = {
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a directory", [](const std::string& path) { std::filesystem::create_directory(path); }},
    };
    dir.write("puzzle.txt", "QXZ QX ZZQ.\n");
    {
        auto session = start("puzzle.txt");
        session->typeText("t");
        ASSERT_TRUE(waitForKey(*session, height(), "................t........."));
        quit(*session);
    }
    std::string sessionFile;
    for (const auto& entry : std::filesystem::directory_iterator(dir.file("state/keywright"))) {
        sessionFile = entry.path().string();
    }
    ASSERT_FALSE(sessionFile.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir.file("after.txt"));
        std::filesystem::remove_all(sessionFile);
        c.make(sessionFile);
        auto session = start("puzzle.txt");
        EXPECT_TRUE(waitForStatus(*session, height(), "damaged and is ignored"));
        EXPECT_EQ(shownKey(*session, height()), "..........................");
        quit(*session);
    }
}

TEST_F(WorkbenchRun, CtrlSAppendsTheDecipherment) {
    dir.write("puzzle.txt", "QXZ, QX!\r\n\r\n\"ZZQ\" 42\n");
    dir.write("solution.sln", "earlier\n");
    auto session = start("puzzle.txt");
    session->typeText("th");
    ASSERT_TRUE(waitForKey(*session, height(), "................t......h.."));
    session->sendKeys({"C-s"});
    // The folder's name is shortened in its middle when the line is too short for it.
    ASSERT_TRUE(waitForStatus(*session, height(), "Saved to " + dir.path().substr(0, 20)));
    EXPECT_TRUE(waitForStatus(*session, height(), "/solution.sln"));
    session->typeText("e");
    ASSERT_TRUE(waitForKey(*session, height(), "................t......h.e"));
    session->sendKeys({"C-s"});
    ASSERT_TRUE(e2e::waitUntil([&] { return dir.read("solution.sln").size() > 40; }));
    EXPECT_EQ(dir.read("solution.sln"), "earlier\n"
                                        "th_, th!\n\n\"__t\" 42\n\n"
                                        "the, th!\n\n\"eet\" 42\n\n");
    quit(*session);
}

TEST_F(WorkbenchRun, ASaveThatFailsSaysSoAndTheWorkGoesOn) {
    dir.write("puzzle.txt", "QXZ\n");
    std::filesystem::create_directory(dir.file("solution.sln"));
    auto session = start("puzzle.txt");
    session->sendKeys({"C-s"});
    EXPECT_TRUE(waitForStatus(*session, height(), "Not saved: "));
    EXPECT_TRUE(waitForStatus(*session, height(), "Is a directory"));
    session->typeText("a");
    EXPECT_TRUE(waitForKey(*session, height(), "................a........."));
    quit(*session);
}

TEST_F(WorkbenchRun, TheInstalledListsWhenTheDirectoryHasNone) {
    // An installed tree of its own: PREFIX/bin/keywright and PREFIX/share/keywright/words.
    const std::string prefix = dir.file("prefix");
    std::filesystem::create_directories(prefix + "/bin");
    std::filesystem::create_directories(prefix + "/share/keywright/words");
    std::filesystem::copy_file(program, prefix + "/bin/keywright");
    std::filesystem::permissions(prefix + "/bin/keywright", std::filesystem::perms::owner_all);
    dir.write("prefix/share/keywright/words/03.dct", "CAT\nDOG\n");
    dir.write("puzzle.txt", "QXZ QXZR\n");
    TmuxSession session(dir.path(), workbenchCommand(dir, "puzzle.txt", prefix + "/bin/keywright"),
                        "xterm-256color", width(), height());
    ASSERT_TRUE(session.waitFor("cipher letters solved"));
    session.sendKeys({"Enter"});
    EXPECT_TRUE(session.waitFor("2 words fit QXZ (starter/03.dct)"));
    session.sendKeys({"Escape", "Tab", "Enter"});
    EXPECT_TRUE(waitForStatus(session, height(), "No word list for words of 4 letters"));
    quit(session);
}

TEST_F(WorkbenchRun, ALongListReadShowsItsProgressAndEscOrCtrlQLeavesIt) {
    // A list of 4 GiB, nearly all of it a hole: its read takes seconds.
    dir.write("05.dct", "QRSTU\n");
    std::filesystem::resize_file(dir.file("05.dct"), std::uintmax_t{4} << 30);
    dir.write("puzzle.txt", "QXZRS\n");
    auto session = start("puzzle.txt");
    session->sendKeys({"Enter"});
    ASSERT_TRUE(waitForStatus(*session, height(), "Reading 05.dct: "));
    EXPECT_TRUE(waitForStatus(*session, height(), "% (Esc stops)"));
    session->typeText("e"); // keys answer meanwhile
    EXPECT_TRUE(waitForKey(*session, height(), "................e........."));
    session->sendKeys({"Escape"});
    EXPECT_TRUE(waitForStatus(*session, height(), "Stopped reading 05.dct"));
    // Ctrl-Q during a read ends the program at once.
    session->sendKeys({"Enter"});
    ASSERT_TRUE(waitForStatus(*session, height(), "Reading 05.dct"));
    quit(*session);
}

TEST_F(WorkbenchRun, APatternTypedAfterSlash) {
    dir.write("05.dct", "LEAVE\r\nSENSE\r\nTOWER\r\n");
    dir.write("puzzle.txt", "QXZRS\n");
    auto session = start("puzzle.txt");
    session->typeText("/?e??e");
    ASSERT_TRUE(waitForStatus(*session, height(), "Find: ?e??e_"));
    session->sendKeys({"Enter"});
    EXPECT_TRUE(session->waitFor("2 words fit ?e??e (05.dct)"));
    EXPECT_TRUE(session->waitFor("2.  SENSE"));
    quit(*session);
}

TEST_F(WorkbenchRun, TheLargeListsByOptionOrCtrlW) {
    // The build tree holds the large lists where an installed program finds them.
    dir.write("puzzle.txt", "QXZRSTUVWY\n");
    auto session = start("--words large puzzle.txt");
    session->sendKeys({"Enter"});
    EXPECT_TRUE(session->waitFor("(large/10.dct)"));
    session->sendKeys({"Escape", "C-w"});
    EXPECT_TRUE(waitForStatus(*session, height(), "Words from the starter lists"));
    session->sendKeys({"C-w"});
    EXPECT_TRUE(waitForStatus(*session, height(), "Words from the large lists"));
    quit(*session);
}

TEST_F(WorkbenchRun, FlowControlIsOffWhileRunningAndTheTerminalComesBackAfterASignal) {
    dir.write("puzzle.txt", "QXZ\n");
    auto session = start("puzzle.txt");
    const std::string tty = session->value("#{pane_tty}");
    const std::vector<std::string> modes = e2e::words(e2e::shellOutput("stty -a < " + tty));
    EXPECT_NE(std::find(modes.begin(), modes.end(), "-ixon"), modes.end());
    EXPECT_NE(std::find(modes.begin(), modes.end(), "-icanon"), modes.end());
    const int shell = session->panePid();
    std::istringstream children(e2e::shellOutput("ps -o pid= --ppid " + std::to_string(shell)));
    int pid = -1;
    children >> pid;
    ASSERT_GT(pid, 0);
    ::kill(pid, SIGTERM);
    ASSERT_TRUE(waitForFile(dir, "after.txt"));
    EXPECT_EQ(dir.read("after.txt"), dir.read("before.txt"));
    EXPECT_EQ(session->value("#{alternate_on}"), "0");
}

// Keys the workbench has no use for (modified cursor keys, sequences it does not know, mouse
// reports of other buttons) set no letter, whatever the terminal type; Esc or Alt with a
// digit opens that function key's report.
TEST_P(Workbench, UnknownSequencesSetNoLetterAndEscDigitIsAFunctionKey) {
    dir.write("puzzle.txt", "QXZ ZXQ ABC DEF GHI JKL MNO PQR STU VWX YZ\n");
    for (const char* term : {"xterm-256color", "screen-256color", "rxvt-unicode-256color"}) {
        SCOPED_TRACE(term);
        TmuxSession session(dir.path(), workbenchCommand(dir, "--fresh puzzle.txt"), term,
                            width(), height());
        ASSERT_TRUE(session.waitFor("cipher letters solved"));
        session.sendKeys({"C-Right", "S-Up", "M-Left", "C-Left", "S-Right"});
        session.tmux("send-keys -t " + session.name() +
                     " -H 1b 5b 31 3b 39 5a 1b 4f 58 1b 5b 3c 32 3b 31 32 3b 32 4d");
        // A key the workbench takes, to know that everything before it was read.
        session.sendKeys({"F2"});
        ASSERT_TRUE(session.waitFor("F2 Total"));
        EXPECT_EQ(shownKey(session, height()), "..........................");
        session.sendKeys({"M-3"});
        EXPECT_TRUE(session.waitFor("F3 All"));
        session.sendKeys({"Escape", "8"});
        EXPECT_TRUE(session.waitFor("F8 Data"));
        EXPECT_EQ(shownKey(session, height()), "..........................");
        quit(session);
        ASSERT_TRUE(waitForFile(dir, "after.txt"));
        std::filesystem::remove(dir.file("after.txt"));
    }
}

TEST_P(Workbench, TheReportsBesideTheCursorsLine) {
    dir.write("puzzle.txt", e2e::readFile(e2e::sourcePath("examples/08-long-austen.txt")));
    auto session = start("puzzle.txt");
    session->sendKeys({"Down", "Down"});
    struct Case {
        const char* key;
        const char* title;
        const char* figure; // a figure the report shows
    };
    const Case cases[] = {
        {"F1", "F1 Ideas", "Within one point"},
        {"F2", "F2 Total", "A   34 ( 7.2%)"},
        {"F3", "F3 All", "U   58 (12.3%) e"},
        {"F4", "F4 First", "O   14 (12.0%) t"},
        {"F5", "F5 Last", "F5 Last"},
        {"F6", "F6 Single", "K    6 (100.0%) a"},
        {"F7", "F7 Vowels", "Possible consonants:"},
        {"F8", "F8 Data", "OF  TO  IN  IS  HE  IT  AS  ON  BE  AT  BY  OR"},
    };
    const auto cursorBefore = session->cursor();
    const std::string cursorLine = session->row(cursorBefore.first);
    for (const Case& c : cases) {
        session->sendKeys({c.key});
        EXPECT_TRUE(session->waitFor(c.title)) << c.key;
        EXPECT_TRUE(session->waitFor(c.figure)) << c.key;
        // The cursor's line and its decipherment stay in sight, the cursor on its letter.
        const auto cursor = session->cursor();
        EXPECT_EQ(session->row(cursor.first), cursorLine) << c.key;
        EXPECT_EQ(cursor.second, cursorBefore.second) << c.key;
    }
    // Keys still work on the text while a report is open, and the report follows the key.
    session->sendKeys({"F1"});
    ASSERT_TRUE(session->waitFor("F1 Ideas"));
    // The cursor's letter, as the status line's count names it ("M 36x 7.7%").
    const std::string status = session->row(statusRow(height()));
    const std::size_t count = status.find("x ");
    ASSERT_NE(count, std::string::npos) << status;
    const std::size_t letterAt = status.rfind(' ', status.rfind(' ', count) - 1) + 1;
    const std::string letter = status.substr(letterAt, 1);
    session->typeText("e");
    EXPECT_TRUE(session->waitFor(letter + " = e")) << "the Ideas show the letter just given";
    session->sendKeys({"Escape"});
    EXPECT_TRUE(session->waitForGone("F1 Ideas"));
    quit(*session);
}

// The key of a sample as its answer gives it, for the cipher letters of its text ('.' for
// the others).
std::string answerKey(const std::string& sample, const std::string& cipherText) {
    const std::string answer = e2e::readFile(e2e::sourcePath("answers/" + sample + ".key.txt"));
    const std::string plain = answer.substr(answer.find("plain:") + 8, 26);
    std::string key(26, '.');
    for (const char c : cipherText) {
        if (c >= 'A' && c <= 'Z') {
            key[static_cast<std::size_t>(c - 'A')] = plain[static_cast<std::size_t>(c - 'A')];
        }
    }
    return key;
}

// A solve time far beyond the search's need, so that it ends by itself (three starts that
// agree) and gives its sure reading on a slow build too.
const std::string solveUntilSure = "--solve-time 600000";

TEST_F(WorkbenchRun, HintAndSolveFromTheSolver) {
    const std::string sample = "08-long-austen";
    const std::string text = e2e::readFile(e2e::sourcePath("examples/" + sample + ".txt"));
    dir.write("puzzle.txt", text);
    const std::string solved = answerKey(sample, text);
    auto session = start(solveUntilSure + " puzzle.txt");
    // The first letter is M, which stands for i.
    // (The "Looking for a hint" line may be gone before the pane is read: a hint takes
    // some tens of milliseconds; the long search below shows the working line.)
    session->sendKeys({"C-t"});
    ASSERT_TRUE(e2e::waitUntil([&] { return shownKey(*session, height())[12] == 'i'; }, 60000));
    EXPECT_TRUE(waitForStatus(*session, height(), "Hint: M is i"));
    // Then the whole key, the hinted letter fixed, as one step.
    session->sendKeys({"C-x"});
    ASSERT_TRUE(e2e::waitUntil(
        [&] { return session->row(statusRow(height())).find("Solved") != std::string::npos; },
        60000));
    ASSERT_TRUE(e2e::waitUntil([&] { return shownKey(*session, height()) == solved; }, 60000))
        << shownKey(*session, height());
    session->sendKeys({"C-z"});
    EXPECT_TRUE(waitForKey(*session, height(), "............i............."));
    quit(*session);
}

TEST_F(WorkbenchRun, TheSolverDropsAWrongHandLetterAndSaysSo) {
    const std::string sample = "08-long-austen";
    const std::string text = e2e::readFile(e2e::sourcePath("examples/" + sample + ".txt"));
    dir.write("puzzle.txt", text);
    const std::string solved = answerKey(sample, text);
    auto session = start(solveUntilSure + " puzzle.txt");
    // A slip: t for the first letter, M, which stands for i.
    session->typeText("t");
    ASSERT_TRUE(waitForKey(*session, height(), "............t............."));
    session->sendKeys({"C-x"});
    ASSERT_TRUE(e2e::waitUntil(
        [&] { return session->row(statusRow(height())).find("Solved") != std::string::npos; },
        60000));
    EXPECT_TRUE(waitForStatus(*session, height(), "Solved; dropped your M=t (the reading has M=i)"))
        << session->row(statusRow(height()));
    EXPECT_TRUE(waitForKey(*session, height(), solved)) << shownKey(*session, height());
    EXPECT_EQ(session->row(2).substr(0, 40), " it is a truth universally acknowledged,");
    // The solve is one step: Ctrl-Z gives the slip back.
    session->sendKeys({"C-z"});
    EXPECT_TRUE(waitForKey(*session, height(), "............t............."));
    EXPECT_EQ(dotted(session->row(2)).substr(0, 14), " t. t. . .....");
    // A hint on M, too, is the letter of the likelier reading.
    session->sendKeys({"Home", "C-t"});
    EXPECT_TRUE(e2e::waitUntil(
        [&] {
            return session->row(statusRow(height())).find("Hint: M is i, not your t") !=
                   std::string::npos;
        },
        60000))
        << session->row(statusRow(height()));
    EXPECT_TRUE(waitForKey(*session, height(), "............i............."));
    quit(*session);
}

TEST_F(WorkbenchRun, KeysKeepWorkingWhileTheSolverSearches) {
    // Words of letters drawn at random: no reading converges, so the search runs to its
    // time limit of two seconds.
    std::string text;
    std::uint32_t state = 12345;
    while (text.size() < 20000) {
        for (int letters = 3 + static_cast<int>(state % 5); letters > 0; --letters) {
            state = state * 1103515245u + 12345u;
            text += static_cast<char>('A' + (state >> 16) % 26);
        }
        text += text.size() % 70 < 7 ? "\n" : " ";
    }
    dir.write("puzzle.txt", text);
    auto session = start("puzzle.txt");
    const std::pair<int, int> before = session->cursor();
    const std::pair<int, int> after{before.first, before.second + 1};
    session->sendKeys({"C-x", "Right"});
    ASSERT_TRUE(e2e::waitUntil([&] { return session->cursor() == after; }));
    EXPECT_NE(session->row(statusRow(height())).find("Solving"), std::string::npos)
        << "the key was answered while the solver still searched";
    // A key typed meanwhile changes the key: the solver's answer is then not taken.
    session->typeText("e");
    ASSERT_TRUE(waitForStatus(*session, height(), "changed while the solver worked"));
    const std::string key = shownKey(*session, height());
    EXPECT_EQ(std::count(key.begin(), key.end(), '.'), 25) << key;
    quit(*session);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Workbench, ::testing::Values(Size{80, 24}, Size{120, 40}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// A terminal type that cannot show the workbench is named in one line on standard error,
// before anything is drawn, and the terminal is left as it was.
TEST(WorkbenchErrors, AnUnusableTerminalTypeIsNamed) {
    if (!e2e::haveTmux()) {
        GTEST_SKIP() << "tmux is not installed";
    }
    struct Case {
        std::string term;
        std::string unset;
        std::string cause;
    };
    const Case cases[] = {
        {"dumb", "", "keywright: the terminal type TERM=dumb cannot place the cursor\n"},
        {"no-such-terminal", "",
         "keywright: the terminal type TERM=no-such-terminal is unknown (it has no terminfo "
         "entry)\n"},
        {"xterm-256color", "env -u TERM ",
         "keywright: TERM is not set, so the type of the terminal is unknown\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term + " " + c.unset);
        e2e::ScratchDir dir;
        dir.write("puzzle.txt", "QXZ QX ZZQ.\n");
        const std::string command = "sh -c 'stty -g > before.txt; " + c.unset + program +
                                    " puzzle.txt 2> err.txt; echo $? > status.txt; "
                                    "stty -g > after.part; mv after.part after.txt; sleep 60'";
        TmuxSession session(dir.path(), command, c.term, 80, 24);
        ASSERT_TRUE(waitForFile(dir, "after.txt"));
        EXPECT_EQ(dir.read("err.txt"), c.cause);
        EXPECT_EQ(dir.read("status.txt"), "1\n");
        EXPECT_EQ(dir.read("after.txt"), dir.read("before.txt"));
        for (const std::string& row : session.capture()) {
            EXPECT_EQ(row, "") << "nothing drawn";
        }
    }
}

TEST(WorkbenchErrors, ANameInAMessageCannotDriveTheTerminal) {
    if (!e2e::haveTmux()) {
        GTEST_SKIP() << "tmux is not installed";
    }
    // Each argument carries a sequence that would set the window's title; on the terminal
    // the message shows its control characters as '?'.
    const std::string titled = "\x1b]2;TAKEN\x07";
    struct Case {
        std::string args;
        std::string shown;
    };
    const Case cases[] = {
        {"'no" + titled + "such.txt'",
         "keywright: cannot open no?]2;TAKEN?such.txt: No such file or directory"},
        {"'--no" + titled + "such' puzzle.txt",
         "keywright: unknown option --no?]2;TAKEN?such (try keywright --help)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        e2e::ScratchDir dir;
        dir.write("puzzle.txt", "QXZ\n");
        dir.write("run.sh", program + " " + c.args + "\necho done\nsleep 60\n");
        TmuxSession session(dir.path(), "sh run.sh");
        ASSERT_TRUE(session.waitFor("done"));
        EXPECT_EQ(session.row(0), c.shown);
        EXPECT_EQ(session.value("#{pane_title}").find("TAKEN"), std::string::npos);
    }
}

TEST(WorkbenchErrors, OneLineOnStandardErrorAndStatusOne) {
    e2e::ScratchDir dir;
    dir.write("puzzle.txt", "QXZ\n");
    std::filesystem::create_directory(dir.file("folder"));
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"missing.txt"}, "keywright: cannot open missing.txt: No such file or directory\n"},
        {{"folder"}, "keywright: folder is a directory, not a cipher file\n"},
        {{"puzzle.txt"}, "keywright: the workbench needs a terminal (standard input and output)\n"},
        {{}, "keywright: no FILE given (try keywright --help)\n"},
        {{"--colour", "puzzle.txt"}, "keywright: unknown option --colour (try keywright --help)\n"},
        {{"puzzle.txt", "other.txt"}, "keywright: one FILE only (try keywright --help)\n"},
        {{"--solve-time", "0", "puzzle.txt"},
         "keywright: bad --solve-time '0': give milliseconds, 1 to 3600000 (try keywright "
         "--help)\n"},
        {{"--solve-time", "2s", "puzzle.txt"},
         "keywright: bad --solve-time '2s': give milliseconds, 1 to 3600000 (try keywright "
         "--help)\n"},
        {{"--words", "nowhere", "puzzle.txt"},
         "keywright: bad --words 'nowhere': give starter, large or a folder of word lists (try "
         "keywright --help)\n"},
        {{"--solve-time"},
         "keywright: bad --solve-time '': give milliseconds, 1 to 3600000 (try keywright "
         "--help)\n"},
        // The options as keywright solve takes them: a value after '=', "--" ending them.
        {{"--solve-time=0", "puzzle.txt"},
         "keywright: bad --solve-time '0': give milliseconds, 1 to 3600000 (try keywright "
         "--help)\n"},
        {{"--fresh=yes", "puzzle.txt"},
         "keywright: option --fresh takes no value (try keywright --help)\n"},
        {{"--", "--fresh"}, "keywright: cannot open --fresh: No such file or directory\n"},
    };
    for (const Case& c : cases) {
        const e2e::RunResult result = e2e::runProgram(program, c.args, dir.path());
        EXPECT_EQ(result.status, 1) << c.err;
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.out, "");
    }
    for (const std::string option : {"--help", "--version"}) {
        const e2e::RunResult result = e2e::runProgram(program, {option}, dir.path());
        EXPECT_EQ(result.status, 0) << option;
        EXPECT_NE(result.out.find("keywright"), std::string::npos) << option;
        EXPECT_EQ(result.err, "");
    }
}

} // namespace
