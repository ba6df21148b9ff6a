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
           e2e::programPath("solvara") + " puzzle.txt; stty -a > after.txt; " + after + "sleep 60'";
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

TEST(TerminalWorkbench, ClosingScreenStaysOnTheNormalScreen) {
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
        session.sendKeys({"S-F1"});
        expectClosingScreen(session, work);
    }
}

TEST(TerminalWorkbench, EscapeAndShiftedDigitQuitsLikeShiftF1) {
    if (!e2e::haveTmux()) {
        GTEST_SKIP() << "tmux is not available";
    }
    Workspace work;
    TmuxSession session(work.dir.path(), solvaraCommand());
    ASSERT_TRUE(session.waitFor(pressAnyKeyShown, 10000));
    session.sendKeys({"Space"});
    ASSERT_TRUE(session.waitFor("Command ?", 5000));
    session.sendKeys({"Escape", "!"});
    expectClosingScreen(session, work);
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

} // namespace
