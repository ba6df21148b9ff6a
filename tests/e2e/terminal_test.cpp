// The workbench on a real terminal (tmux): the banner as drawn, the function keys of several
// terminal types, the closing screen left on the normal screen, and the terminal given back
// in good order when the program is ended by a signal.
#include "tests/e2e/support/run_program.h"
#include "tests/e2e/support/screen_reading.h"
#include "tests/e2e/support/tmux_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using e2e::TmuxSession;

const std::string sample = "examples/01-franklin-short.txt";
const std::string pressAnyKey = " Press ANY key when ready. ";
const std::string pressAnyKeyShown = "Press ANY key when ready.";

// A scratch directory holding a copy of the sample cipher text as puzzle.txt.
struct Workspace {
    Workspace() { dir.write("puzzle.txt", e2e::readFile(e2e::sourcePath(sample))); }
    e2e::ScratchDir dir;
};

std::string solvaraCommand(const std::string& after = "") {
    return "sh -c " + std::string("'ulimit -c 0; stty -a > before.txt; ") +
           e2e::programPath("solvara") +
           " puzzle.txt; stty -a > after.part; mv after.part after.txt; " + after + "sleep 60'";
}

// The pane's rows, each padded with blanks to 80 columns (capture-pane drops trailing blanks).
std::vector<std::string> paddedRows(const TmuxSession& session) {
    std::vector<std::string> rows = session.capture();
    for (std::string& row : rows) {
        if (row.size() < 80) {
            row.append(80 - row.size(), ' ');
        }
    }
    return rows;
}

// The pid of the workbench: the one child of the shell in the pane.
int workbenchPid(const TmuxSession& session) {
    const int shell = session.panePid();
    const std::string children = e2e::shellOutput("ps -o pid= --ppid " + std::to_string(shell));
    std::istringstream in(children);
    int pid = -1;
    in >> pid;
    return pid;
}

bool waitForFile(const e2e::ScratchDir& dir, const std::string& name, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        if (dir.exists(name) && !dir.read(name).empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
}

bool hasWord(const std::vector<std::string>& list, const std::string& word) {
    for (const auto& w : list) {
        if (w == word) {
            return true;
        }
    }
    return false;
}

// The colours and reverse flag in force at each column of one row of capture-pane -e.
struct CellLook {
    int foreground = -1; // -1: the terminal's default
    int background = -1;
    bool reverse = false;
};

std::vector<CellLook> rowLooks(const std::string& line) {
    std::vector<CellLook> cells;
    CellLook look;
    for (std::size_t i = 0; i < line.size();) {
        if (line[i] == '\033' && i + 1 < line.size() && line[i + 1] == '[') {
            std::size_t end = i + 2;
            while (end < line.size() && (line[end] < 0x40 || line[end] > 0x7E)) {
                ++end;
            }
            if (end < line.size() && line[end] == 'm') {
                std::istringstream params(line.substr(i + 2, end - i - 2));
                std::vector<int> codes;
                for (std::string code; std::getline(params, code, ';');) {
                    codes.push_back(code.empty() ? 0 : std::stoi(code));
                }
                if (codes.empty()) {
                    codes.push_back(0);
                }
                for (std::size_t k = 0; k < codes.size(); ++k) {
                    const int code = codes[k];
                    if (code == 0) {
                        look = CellLook{};
                    } else if (code == 7) {
                        look.reverse = true;
                    } else if (code == 27) {
                        look.reverse = false;
                    } else if (code >= 30 && code <= 37) {
                        look.foreground = code - 30;
                    } else if (code == 39) {
                        look.foreground = -1;
                    } else if (code >= 40 && code <= 47) {
                        look.background = code - 40;
                    } else if (code == 49) {
                        look.background = -1;
                    } else if (code >= 90 && code <= 97) {
                        look.foreground = code - 90 + 8;
                    } else if ((code == 38 || code == 48) && k + 2 < codes.size() &&
                               codes[k + 1] == 5) {
                        (code == 38 ? look.foreground : look.background) = codes[k + 2];
                        k += 2;
                    }
                }
            }
            i = end + 1;
            continue;
        }
        // One cell per character (UTF-8 continuation bytes belong to the cell before).
        if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) {
            cells.push_back(look);
        }
        ++i;
    }
    return cells;
}

std::vector<std::string> lines(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

// Black on light grey, as the PC's reverse video attribute 112 shows in colour.
bool looksReversed(const CellLook& look) {
    return look.reverse || (look.foreground == 0 && look.background == 7);
}

TEST(TerminalWorkbench, BannerAsDrawn) {
    if (!e2e::haveTmux()) {
        GTEST_SKIP() << "tmux is not available";
    }
    Workspace work;
    TmuxSession session(work.dir.path(), solvaraCommand());
    ASSERT_TRUE(session.waitFor(pressAnyKeyShown, 10000));
    const std::vector<std::string> rows = paddedRows(session);
    ASSERT_GE(rows.size(), 25u);
    EXPECT_EQ(rows[2].substr(19, 43), "             K E Y W R I G H T             ");
    EXPECT_EQ(rows[4].substr(19, 43), "                Version 1.00               ");
    EXPECT_EQ(rows[23].substr(27, pressAnyKey.size()), pressAnyKey);
    EXPECT_EQ(session.value("#{alternate_on}"), "1");

    // -N keeps the trailing blanks, which carry the box's colours.
    const std::vector<std::string> coded =
        lines(session.tmux("capture-pane -p -e -N -t " + session.name()));
    ASSERT_GE(coded.size(), 24u);
    // The box's written characters (curses may clear the blank runs with an erase that
    // capture-pane does not show, so the text rows are probed).
    const std::vector<CellLook> title = rowLooks(coded[2]);
    ASSERT_GE(title.size(), 62u);
    for (int column = 19; column < 62; ++column) {
        EXPECT_TRUE(looksReversed(title[static_cast<std::size_t>(column)])) << "column " << column;
    }
    EXPECT_FALSE(looksReversed(title[18]));
    const std::vector<CellLook> version = rowLooks(coded[4]);
    ASSERT_GE(version.size(), 47u);
    for (int column = 35; column < 47; ++column) {
        EXPECT_TRUE(looksReversed(version[static_cast<std::size_t>(column)]))
            << "column " << column;
    }
    const std::vector<CellLook> prompt = rowLooks(coded[23]);
    ASSERT_GE(prompt.size(), 53u);
    EXPECT_TRUE(looksReversed(prompt[27]));
    EXPECT_TRUE(looksReversed(prompt[52]));
    EXPECT_FALSE(looksReversed(prompt[26]));
}

class TerminalGivenBack : public ::testing::TestWithParam<int> {};

TEST_P(TerminalGivenBack, AfterASignalFromOutside) {
    if (!e2e::haveTmux()) {
        GTEST_SKIP() << "tmux is not available";
    }
    Workspace work;
    TmuxSession session(work.dir.path(), solvaraCommand());
    ASSERT_TRUE(session.waitFor(pressAnyKeyShown, 10000));
    const int pid = workbenchPid(session);
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid, GetParam()), 0);
    ASSERT_TRUE(waitForFile(work.dir, "after.txt", 10000)) << "the workbench did not end";
    EXPECT_EQ(session.value("#{alternate_on}"), "0");
    EXPECT_EQ(session.value("#{cursor_flag}"), "1");
    const std::string after = work.dir.read("after.txt");
    const std::vector<std::string> modes = e2e::words(after);
    for (const char* on : {"echo", "icanon", "isig", "icrnl", "opost"}) {
        EXPECT_TRUE(hasWord(modes, on)) << on << " in\n" << after;
    }
    EXPECT_EQ(after, work.dir.read("before.txt"));
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminalGivenBack,
                         ::testing::Values(SIGTERM, SIGHUP, SIGINT, SIGSEGV),
                         [](const ::testing::TestParamInfo<int>& info) {
                             switch (info.param) {
                             case SIGTERM:
                                 return std::string("Term");
                             case SIGHUP:
                                 return std::string("Hangup");
                             case SIGINT:
                                 return std::string("Interrupt");
                             default:
                                 return std::string("Crash");
                             }
                         });

// The terminal types to try: those with a terminfo entry here.
std::vector<std::string> terminalTypes() {
    std::vector<std::string> types;
    for (const char* term : {"xterm-256color", "tmux-256color", "screen-256color", "xterm"}) {
        if (!e2e::shellOutput(std::string("infocmp ") + term + " 2>/dev/null").empty()) {
            types.push_back(term);
        }
    }
    return types;
}

void expectClosingScreen(const TmuxSession& session, const Workspace& work) {
    ASSERT_TRUE(waitForFile(work.dir, "after.txt", 10000)) << "the workbench did not end";
    EXPECT_EQ(session.value("#{alternate_on}"), "0");
    EXPECT_EQ(session.value("#{cursor_flag}"), "1");
    const std::vector<std::string> rows = paddedRows(session);
    ASSERT_GE(rows.size(), 23u);
    EXPECT_EQ(rows[1].substr(0, 61),
              std::string(20, ' ') + "Done!             .....             Whew!");
    EXPECT_EQ(session.cursor(), std::make_pair(22, 0));
    EXPECT_EQ(work.dir.read("after.txt"), work.dir.read("before.txt"));
}

// Each quit key on each terminal type: Shift-F1 where the terminal sends it apart from F11,
// and Esc ! everywhere (the Linux console and rxvt send Shift-F1 as F11).
TEST(TerminalWorkbench, QuitKeysLeaveTheClosingScreenOnTheNormalScreen) {
    if (!e2e::haveTmux()) {
        GTEST_SKIP() << "tmux is not available";
    }
    struct QuitCase {
        std::string term;
        std::vector<std::string> keys;
    };
    std::vector<QuitCase> cases;
    for (const std::string& term : terminalTypes()) {
        cases.push_back({term, {"S-F1"}});
    }
    for (const char* term : {"xterm-256color", "linux", "rxvt-unicode"}) {
        cases.push_back({term, {"Escape", "!"}});
    }
    for (const QuitCase& c : cases) {
        SCOPED_TRACE(c.term + " " + c.keys[0]);
        Workspace work;
        TmuxSession session(work.dir.path(), solvaraCommand(), c.term);
        ASSERT_TRUE(session.waitFor(pressAnyKeyShown, 10000));
        session.sendKeys({"Space"});
        ASSERT_TRUE(session.waitFor("Command ?", 5000));
        session.sendKeys(c.keys);
        expectClosingScreen(session, work);
    }
}

TEST(TerminalWorkbench, FunctionKeysOfEachTerminalType) {
    if (!e2e::haveTmux()) {
        GTEST_SKIP() << "tmux is not available";
    }
    for (const std::string& term : terminalTypes()) {
        SCOPED_TRACE(term);
        Workspace work;
        TmuxSession session(work.dir.path(), solvaraCommand(), term);
        ASSERT_TRUE(session.waitFor(pressAnyKeyShown, 10000));
        session.sendKeys({"Space"});
        ASSERT_TRUE(session.waitFor("Command ?", 5000));
        // F1 and its Esc alternate: the suggestions report, then back to the main screen.
        for (const std::vector<std::string>& keys :
             {std::vector<std::string>{"F1"}, std::vector<std::string>{"Escape", "1"}}) {
            session.sendKeys(keys);
            EXPECT_TRUE(session.waitFor("SUGGESTIONS FOR REMAINING LETTERS.", 5000)) << keys[0];
            session.sendKeys({"Space"});
            EXPECT_TRUE(session.waitFor("Command ?", 5000)) << keys[0];
        }
        session.sendKeys({"S-F2"});
        EXPECT_TRUE(session.waitFor("Continue = space bar,  abort = any other key", 5000));
        session.sendKeys({"x"});
        EXPECT_TRUE(session.waitFor("Command ?", 5000));
        session.sendKeys({"S-F4"});
        EXPECT_TRUE(waitForFile(work.dir, "solution.sln", 5000)) << "S-F4 saves";
        EXPECT_TRUE(session.waitFor("Command ?", 5000));
        session.sendKeys({"F10"});
        EXPECT_TRUE(session.waitFor("Cipher letter ?", 5000)) << "F10 selects";
    }
}

TEST(TerminalWorkbench, TooSmallATerminalGetsANoticeUntilEnlarged) {
    if (!e2e::haveTmux()) {
        GTEST_SKIP() << "tmux is not available";
    }
    Workspace work;
    TmuxSession session(work.dir.path(), solvaraCommand());
    ASSERT_TRUE(session.waitFor(pressAnyKeyShown, 10000));
    const std::vector<std::string> before = session.capture();
    session.resize(70, 20);
    EXPECT_TRUE(session.waitFor("at least 80 x 25", 5000));
    session.resize(80, 25);
    ASSERT_TRUE(session.waitFor(pressAnyKeyShown, 5000));
    EXPECT_EQ(session.capture(), before);
    session.resize(100, 30);
    ASSERT_TRUE(session.waitFor(pressAnyKeyShown, 5000));
    const std::vector<std::string> larger = session.capture();
    ASSERT_GE(larger.size(), 25u);
    for (std::size_t row = 0; row < 25; ++row) {
        EXPECT_EQ(larger[row], before[row]) << "row " << row << " at the top left";
    }
}

// Gives cipher letter `cipher` the plain letter `plain` with Select (F10).
void selectLetter(TmuxSession& session, char cipher, char plain) {
    session.sendKeys({"F10"});
    ASSERT_TRUE(session.waitFor("Cipher letter ?"));
    session.typeText(std::string(1, static_cast<char>(cipher - 'A' + 'a')));
    ASSERT_TRUE(session.waitFor("Text letter ?"));
    session.typeText(std::string(1, plain));
    ASSERT_TRUE(session.waitForGone("Text letter ?"));
    ASSERT_TRUE(session.waitFor("Command ?"));
}

// CSI 25~ and 26~ are Shift-F3 (Clear) and Shift-F4 (Save) where Shift adds ten to the key's
// number; CSI 23~ and 24~ are F11 and F12 there (nothing). The xterm family places none of
// CSI 25~ and 26~, so the key and the files stay as they were.
TEST(TerminalWorkbench, ShiftedKeysOfTheTerminalsFamily) {
    if (!e2e::haveTmux()) {
        GTEST_SKIP() << "tmux is not available";
    }
    const struct {
        const char* term;
        bool shiftAddsTen;
    } cases[] = {{"rxvt-unicode", true}, {"linux", true}, {"xterm-256color", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.term);
        Workspace work;
        TmuxSession session(work.dir.path(), solvaraCommand(), c.term);
        ASSERT_TRUE(session.waitFor(pressAnyKeyShown, 10000));
        session.sendKeys({"Space"});
        ASSERT_TRUE(session.waitFor("Command ?", 5000));
        selectLetter(session, 'N', 'e');
        ASSERT_EQ(e2e::keyLetterOf(session, 'N'), 'e');
        session.sendBytes("\033[23~"); // F11, or Shift-F1 taken as F11: no command
        session.sendBytes("\033[24~");
        session.sendBytes("\033[26~"); // Shift-F4: Save
        session.sendBytes("\033[25~"); // Shift-F3: Clear
        session.sendKeys({"F10"});     // the program goes on and takes the next command
        ASSERT_TRUE(session.waitFor("Cipher letter ?", 5000));
        EXPECT_EQ(e2e::keyLetterOf(session, 'N'), c.shiftAddsTen ? ' ' : 'e');
        EXPECT_EQ(work.dir.exists("solution.sln"), c.shiftAddsTen);
        EXPECT_FALSE(work.dir.exists("after.txt")) << "the program ended";
    }
}

// While the notice stands in place of the screen, keys do nothing: no command runs, no
// prompt takes them, and the screen comes back as it was.
TEST(TerminalWorkbench, KeysTypedWhileTheNoticeIsShownAreDropped) {
    if (!e2e::haveTmux()) {
        GTEST_SKIP() << "tmux is not available";
    }
    Workspace work;
    TmuxSession session(work.dir.path(), solvaraCommand());
    ASSERT_TRUE(session.waitFor(pressAnyKeyShown, 10000));
    session.sendKeys({"Space"});
    ASSERT_TRUE(session.waitFor("Command ?", 5000));
    const std::vector<std::vector<std::string>> unseenKeys = {
        {"F10", "n", "e", "S-F4", "S-F1"}, // at "Command ?"
        {"n", "e"},                        // at Select's "Cipher letter ?"
    };
    for (const std::vector<std::string>& keys : unseenKeys) {
        const std::vector<std::string> before = session.capture();
        session.resize(60, 20);
        ASSERT_TRUE(session.waitFor("at least 80 x 25", 5000));
        session.sendKeys(keys);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        session.resize(80, 25);
        ASSERT_TRUE(session.waitForGone("at least 80 x 25", 5000));
        ASSERT_TRUE(e2e::waitUntil([&] { return session.capture() == before; }, 5000)) << keys[0];
        EXPECT_FALSE(work.dir.exists("solution.sln")) << keys[0];
        EXPECT_FALSE(work.dir.exists("after.txt")) << keys[0];
        EXPECT_EQ(e2e::keyLetterOf(session, 'N'), ' ') << keys[0];
        session.sendKeys({"F10"});
        ASSERT_TRUE(session.waitFor("Cipher letter ?", 5000));
    }
}

// Keys typed under the notice while the file is still read are dropped as well: the banner
// still waits for its key once the terminal is enlarged.
TEST(TerminalWorkbench, KeysTypedUnderTheNoticeWhileTheFileIsReadAreDropped) {
    if (!e2e::haveTmux()) {
        GTEST_SKIP() << "tmux is not available";
    }
    Workspace work;
    ASSERT_EQ(e2e::shellOutput("mkfifo " + work.dir.file("fifo") + " && echo made"), "made\n");
    // The writer waits a second before it writes the text.
    TmuxSession session(work.dir.path(),
                        "sh -c '(sleep 1; cat puzzle.txt) > fifo & " + e2e::programPath("solvara") +
                            " fifo; sleep 60'",
                        "xterm-256color", 60, 20);
    ASSERT_TRUE(session.waitFor("at least 80 x 25", 10000));
    session.sendKeys({"x", "F10"});
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    session.resize(80, 25);
    ASSERT_TRUE(session.waitFor(pressAnyKeyShown, 5000));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(session.waitFor(pressAnyKeyShown, 100))
        << "a key typed under the notice ended the wait";
    session.sendKeys({"Space"});
    EXPECT_TRUE(session.waitFor("Command ?", 5000));
}

// Reading a cipher file that never ends, or never speaks: the keys still end the program,
// the terminal given back in good order.
TEST(TerminalWorkbench, KeysEndTheProgramWhileTheFileIsRead) {
    if (!e2e::haveTmux()) {
        GTEST_SKIP() << "tmux is not available";
    }
    const struct {
        const char* what;
        std::string file;
        std::vector<std::string> keys;
        int status;
    } cases[] = {
        {"Ctrl-C on /dev/zero", "/dev/zero", {"C-c"}, 130},
        {"Esc ! on /dev/zero", "/dev/zero", {"Escape", "!"}, 0},
        {"Ctrl-C on an idle pipe", "fifo", {"C-c"}, 130},
        {"Shift-F1 on an idle pipe", "fifo", {"S-F1"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::ScratchDir dir;
        ASSERT_EQ(e2e::shellOutput("mkfifo " + dir.file("fifo") + " && echo made"), "made\n");
        // The writer opens the pipe and then says nothing for a minute.
        const std::string command =
            "sh -c 'stty -a > before.txt; (sleep 60 > fifo &); " + e2e::programPath("solvara") +
            " " + c.file +
            "; echo $? > status.txt; stty -a > after.part; mv after.part after.txt; sleep 60'";
        TmuxSession session(dir.path(), command);
        ASSERT_TRUE(session.waitFor("Please wait ... I'm working hard again!", 10000));
        session.sendKeys(c.keys);
        ASSERT_TRUE(waitForFile(dir, "after.txt", 5000)) << "the workbench did not end";
        EXPECT_EQ(dir.read("status.txt"), std::to_string(c.status) + "\n");
        EXPECT_EQ(dir.read("after.txt"), dir.read("before.txt"));
        EXPECT_EQ(session.value("#{alternate_on}"), "0");
        EXPECT_EQ(session.value("#{cursor_flag}"), "1");
    }
}

// A cipher text from a pipe is read to its end as before, and a key typed while it is read
// waits for the banner's prompt.
TEST(TerminalWorkbench, ACipherTextFromAPipe) {
    if (!e2e::haveTmux()) {
        GTEST_SKIP() << "tmux is not available";
    }
    Workspace work;
    ASSERT_EQ(e2e::shellOutput("mkfifo " + work.dir.file("fifo") + " && echo made"), "made\n");
    const std::string firstWords = "NJZCM BV RNE JOE NJZCM BV ZKUN";
    {
        TmuxSession session(work.dir.path(), "bash -c '" + e2e::programPath("solvara") +
                                                 " <(cat puzzle.txt); sleep 60'");
        ASSERT_TRUE(session.waitFor(pressAnyKeyShown, 10000));
        session.sendKeys({"Space"});
        ASSERT_TRUE(session.waitFor("Command ?", 5000));
        EXPECT_TRUE(session.waitFor(firstWords, 5000));
    }
    {
        // The writer waits a second before it writes the text.
        TmuxSession session(work.dir.path(), "sh -c '(sleep 1; cat puzzle.txt) > fifo & " +
                                                 e2e::programPath("solvara") + " fifo; sleep 60'");
        ASSERT_TRUE(session.waitFor("Please wait ... I'm working hard again!", 10000));
        session.sendKeys({"x"});
        ASSERT_TRUE(session.waitFor("Command ?", 10000)) << "the key typed ended the wait";
        EXPECT_TRUE(session.waitFor(firstWords, 5000));
    }
}

// Every key typed while the cipher file is read is kept for the workbench, however many: here
// the banner's key, ten reports opened and left (F3, Space), then F10 n e, which sets N to e.
TEST(TerminalWorkbench, EveryKeyTypedWhileTheFileIsReadIsKept) {
    if (!e2e::haveTmux()) {
        GTEST_SKIP() << "tmux is not available";
    }
    Workspace work;
    ASSERT_EQ(e2e::shellOutput("mkfifo " + work.dir.file("fifo") + " && echo made"), "made\n");
    // The writer waits before it writes the text, while the keys are typed.
    TmuxSession session(work.dir.path(), "sh -c '(sleep 2; cat puzzle.txt) > fifo & " +
                                             e2e::programPath("solvara") + " fifo; sleep 60'");
    ASSERT_TRUE(session.waitFor("Please wait ... I'm working hard again!", 10000));
    std::vector<std::string> keys{"Space"};
    for (int report = 0; report < 10; ++report) {
        keys.insert(keys.end(), {"F3", "Space"});
    }
    keys.insert(keys.end(), {"F10", "n", "e"});
    session.sendKeys(keys);
    ASSERT_TRUE(session.waitFor("Command ?", 10000));
    EXPECT_TRUE(e2e::waitUntil([&] { return e2e::keyLetterOf(session, 'N') == 'e'; }, 5000))
        << "a key typed while the file was read was lost";
}

// A terminal whose strings carry delays (vt100's clear is \E[H\E[J$<50>): the delay marks are
// processed, never shown.
TEST(TerminalWorkbench, PaddingIsNeverShown) {
    if (!e2e::haveTmux()) {
        GTEST_SKIP() << "tmux is not available";
    }
    Workspace work;
    TmuxSession session(work.dir.path(), solvaraCommand(), "vt100");
    ASSERT_TRUE(session.waitFor(pressAnyKeyShown, 10000));
    session.sendKeys({"Space"});
    ASSERT_TRUE(session.waitFor("Command ?", 5000));
    session.sendKeys({"Escape", "!"});
    ASSERT_TRUE(waitForFile(work.dir, "after.txt", 10000)) << "the workbench did not end";
    ASSERT_TRUE(session.waitFor("Whew!", 5000));
    for (const std::string& row : session.capture()) {
        EXPECT_EQ(row.find("$<"), std::string::npos) << row;
    }
    EXPECT_EQ(session.cursor(), std::make_pair(22, 0));
}

// Terminals the workbench cannot use: one line on standard error that names the cause,
// status 1, nothing drawn, the terminal's modes untouched.
TEST(TerminalWorkbench, ATerminalThatCannotShowTheWorkbenchIsNamed) {
    if (!e2e::haveTmux()) {
        GTEST_SKIP() << "tmux is not available";
    }
    const struct {
        const char* term;
        const char* unset;
        const char* cause;
    } cases[] = {
        {"dumb", "", "TERM=dumb cannot place the cursor"},
        {"no-such-terminal", "", "TERM=no-such-terminal is unknown"},
        {"xterm-256color", "env -u TERM ", "TERM is not set"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cause);
        Workspace work;
        const std::string command = "sh -c 'stty -a > before.txt; " + std::string(c.unset) +
                                    e2e::programPath("solvara") +
                                    " puzzle.txt 2> err.txt; echo $? > status.txt; "
                                    "stty -a > after.part; mv after.part after.txt; sleep 60'";
        TmuxSession session(work.dir.path(), command, c.term);
        ASSERT_TRUE(waitForFile(work.dir, "after.txt", 10000));
        const std::string err = work.dir.read("err.txt");
        EXPECT_NE(err.find(c.cause), std::string::npos) << err;
        EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
        EXPECT_EQ(work.dir.read("status.txt"), "1\n");
        EXPECT_EQ(work.dir.read("after.txt"), work.dir.read("before.txt"));
        for (const std::string& row : session.capture()) {
            EXPECT_EQ(row, "") << "nothing drawn";
        }
    }
}

} // namespace
