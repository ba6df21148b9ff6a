// Faults from outside: the workbench ended by a signal in the middle of a command, the
// terminal resized too small and back on each screen, and the dictionary tools killed part
// way: the terminal is given back, no state is lost, the lists stay intact or recoverable.
#include "tests/e2e/support/run_program.h"
#include "tests/e2e/support/screen_reading.h"
#include "tests/e2e/support/tmux_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <poll.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

using e2e::TmuxSession;

const std::string pressAnyKey = "Press ANY key when ready.";
const std::string offerLine = "CONTINUE = space bar,  ACCEPT = 'a',  END = any other";
const std::string caesarLine = "Continue = space bar,  abort = any other key";
const std::string tooSmall = "at least 80 x 25";

// A workbench in tmux on a small puzzle with a three-letter word list, reached its first
// "Command ?". The shell in the pane records the terminal modes before and after it.
class Workbench {
  public:
    Workbench() {
        dir.write("puzzle.txt", "XQX QZ XQX.\r\n");
        dir.write("03.dct", "DID\r\nTOT\r\n");
        const std::string script = "ulimit -c 0; stty -a > before.txt; " +
                                   e2e::programPath("solvara") +
                                   " puzzle.txt; stty -a > stty.txt; sleep 60";
        session = std::make_unique<TmuxSession>(dir.path(), "sh -c '" + script + "'");
        ready = session->waitFor(pressAnyKey, 10000);
        session->sendKeys({"Space"});
        ready = ready && session->waitFor("Command ?");
    }

    // The pid of the workbench: the one child of the shell in the pane.
    int workbenchPid() const {
        const std::string children =
            e2e::shellOutput("ps -o pid= --ppid " + std::to_string(session->panePid()));
        std::istringstream in(children);
        int pid = -1;
        in >> pid;
        return pid;
    }

    e2e::ScratchDir dir;
    std::unique_ptr<TmuxSession> session;
    bool ready = false;
};

// The places in the middle of a command where the workbench waits for a key.
enum class Place { Report, MatchOffer, CaesarSweep };

void reach(TmuxSession& session, Place place) {
    switch (place) {
    case Place::Report:
        session.sendKeys({"F2"});
        ASSERT_TRUE(session.waitFor("ALL LETTERS IN ALPHABETICAL ORDER."));
        ASSERT_TRUE(session.waitFor(pressAnyKey));
        break;
    case Place::MatchOffer:
        session.sendKeys({"F9"});
        ASSERT_TRUE(session.waitFor("Enter pattern to match"));
        session.typeText("xqx");
        session.sendKeys({"Enter"});
        ASSERT_TRUE(session.waitFor(offerLine));
        break;
    case Place::CaesarSweep:
        session.sendKeys({"S-F2"});
        ASSERT_TRUE(session.waitFor(caesarLine));
        break;
    }
}

class KilledFromOutside : public ::testing::TestWithParam<std::tuple<int, Place>> {};

TEST_P(KilledFromOutside, GivesTheTerminalBack) {
    ASSERT_TRUE(e2e::haveTmux());
    Workbench work;
    ASSERT_TRUE(work.ready);
    reach(*work.session, std::get<1>(GetParam()));
    const int pid = work.workbenchPid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid, std::get<0>(GetParam())), 0);
    ASSERT_TRUE(e2e::waitUntil([&] { return !work.dir.read("stty.txt").empty(); }, 10000))
        << "the workbench did not end";
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(work.session->value("#{alternate_on}"), "0");
    EXPECT_EQ(work.session->value("#{cursor_flag}"), "1");
    const std::string modes = work.dir.read("stty.txt");
    const std::vector<std::string> flags = e2e::words(modes);
    for (const std::string on : {"echo", "icanon", "isig"}) {
        EXPECT_NE(std::find(flags.begin(), flags.end(), on), flags.end()) << on << " in\n" << modes;
    }
    EXPECT_EQ(modes, work.dir.read("before.txt"));
}

std::string placeName(Place place) {
    switch (place) {
    case Place::Report:
        return "Report";
    case Place::MatchOffer:
        return "MatchOffer";
    case Place::CaesarSweep:
        return "CaesarSweep";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(
    SignalsAndPlaces, KilledFromOutside,
    ::testing::Combine(::testing::Values(SIGTERM, SIGHUP, SIGINT),
                       ::testing::Values(Place::Report, Place::MatchOffer, Place::CaesarSweep)),
    [](const ::testing::TestParamInfo<std::tuple<int, Place>>& info) {
        const int signal = std::get<0>(info.param);
        const std::string name = signal == SIGTERM ? "Term" : signal == SIGHUP ? "Hangup" : "Int";
        return name + placeName(std::get<1>(info.param));
    });

// Shrinks the terminal below 80 x 25 and back: the notice, then the same screen again.
void shrinkAndRestore(TmuxSession& session) {
    const std::vector<std::string> before = session.capture();
    session.resize(60, 20);
    ASSERT_TRUE(session.waitFor(tooSmall));
    session.resize(80, 25);
    ASSERT_TRUE(session.waitForGone(tooSmall));
    EXPECT_TRUE(e2e::waitUntil([&] { return session.capture() == before; }))
        << "before:\n"
        << ::testing::PrintToString(before) << "\nafter:\n"
        << ::testing::PrintToString(session.capture());
}

class ResizedWorkbench : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(e2e::haveTmux());
        ASSERT_TRUE(work_.ready);
        // Some state to keep: Z deciphered as e.
        session().sendKeys({"F10"});
        ASSERT_TRUE(session().waitFor("Cipher letter ?"));
        session().typeText("z");
        ASSERT_TRUE(session().waitFor("Text letter ?"));
        session().typeText("e");
        ASSERT_TRUE(session().waitForGone("Text letter ?"));
        ASSERT_TRUE(session().waitFor("Command ?"));
        keyRow_ = session().row(2);
        plainRow_ = session().row(7);
        // Under every Z of the first cipher line its e, and nothing under the other letters.
        const std::string cipherRow = session().row(6);
        ASSERT_NE(cipherRow.find('Z'), std::string::npos) << cipherRow;
        for (std::size_t column = 1; column < cipherRow.size() && column < plainRow_.size();
             ++column) {
            const char cipher = cipherRow[column];
            if (cipher >= 'A' && cipher <= 'Y') {
                EXPECT_EQ(plainRow_[column], ' ') << "column " << column;
            } else if (cipher == 'Z') {
                EXPECT_EQ(plainRow_[column], 'e') << "column " << column;
            }
        }
    }

    TmuxSession& session() { return *work_.session; }

    // The key and the decipherment are still there, and the workbench still obeys.
    void expectStateKept() {
        ASSERT_TRUE(session().waitFor("Command ?"));
        EXPECT_EQ(session().row(2), keyRow_);
        EXPECT_EQ(session().row(7), plainRow_);
        session().sendKeys({"F2"});
        EXPECT_TRUE(session().waitFor("ALL LETTERS IN ALPHABETICAL ORDER."));
        session().sendKeys({"Space"});
        EXPECT_TRUE(session().waitFor("Command ?"));
    }

    Workbench work_;
    std::string keyRow_;
    std::string plainRow_;
};

TEST_F(ResizedWorkbench, MainScreen) {
    shrinkAndRestore(session());
    expectStateKept();
}

TEST_F(ResizedWorkbench, Report) {
    session().sendKeys({"F3"});
    ASSERT_TRUE(session().waitFor("ALL LETTERS IN FREQUENCY ORDER."));
    ASSERT_TRUE(session().waitFor(pressAnyKey));
    shrinkAndRestore(session());
    session().sendKeys({"Space"});
    expectStateKept();
}

TEST_F(ResizedWorkbench, MatchPromptKeepsWhatWasTyped) {
    session().sendKeys({"F9"});
    ASSERT_TRUE(session().waitFor("Enter pattern to match"));
    session().typeText("xq");
    ASSERT_TRUE(session().waitFor("Enter pattern to match xq----------------"));
    shrinkAndRestore(session());
    session().typeText("x");
    session().sendKeys({"Enter"});
    ASSERT_TRUE(session().waitFor(offerLine));
    EXPECT_TRUE(session().waitFor("did ie did."));
    session().sendKeys({"Escape"});
    expectStateKept();
}

TEST_F(ResizedWorkbench, CaesarSweepGoesOnFromTheShiftShown) {
    session().sendKeys({"S-F2"});
    ASSERT_TRUE(session().waitFor(caesarLine));
    session().sendKeys({"Space"});
    // The second shift of the sweep: X is deciphered as z.
    ASSERT_TRUE(session().waitFor("zsz sb zsz."));
    shrinkAndRestore(session());
    session().sendKeys({"Space"});
    EXPECT_TRUE(session().waitFor("ata tc ata.")) << "the third shift follows the second";
    session().sendKeys({"x"});
    ASSERT_TRUE(session().waitFor("Command ?"));
    EXPECT_TRUE(session().waitFor("ata tc ata."));
}

// A tool started with its standard input and output on pipes, for killing it part way.
class RunningTool {
  public:
    RunningTool(const std::string& program, const std::vector<std::string>& args,
                const std::string& dir) {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) {
            ADD_FAILURE() << "pipe failed";
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            for (int fd : {in[0], in[1], out[0], out[1]}) {
                ::close(fd);
            }
            if (::chdir(dir.c_str()) != 0) {
                ::_exit(126);
            }
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (const auto& a : args) {
                argv.push_back(const_cast<char*>(a.c_str()));
            }
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        toTool_ = in[1];
        fromTool_ = out[0];
        ::signal(SIGPIPE, SIG_IGN);
    }
    ~RunningTool() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(toTool_);
        ::close(fromTool_);
    }
    RunningTool(const RunningTool&) = delete;
    RunningTool& operator=(const RunningTool&) = delete;

    void send(const std::string& bytes) {
        EXPECT_EQ(::write(toTool_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    // Reads the output until it holds text `times` times (at most timeoutMs).
    bool waitForOutput(const std::string& text, int times, int timeoutMs = 5000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (occurrences(text) < times && std::chrono::steady_clock::now() < end) {
            pollfd fd{fromTool_, POLLIN, 0};
            if (::poll(&fd, 1, 50) > 0) {
                char buffer[4096];
                const ssize_t n = ::read(fromTool_, buffer, sizeof buffer);
                if (n <= 0) {
                    break;
                }
                output_.append(buffer, static_cast<std::size_t>(n));
            }
        }
        return occurrences(text) >= times;
    }

    // Kills the tool and returns the signal that ended it.
    int kill(int signal) {
        ::kill(pid_, signal);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }

    const std::string& output() const { return output_; }

  private:
    int occurrences(const std::string& text) const {
        int count = 0;
        for (std::size_t at = output_.find(text); at != std::string::npos;
             at = output_.find(text, at + 1)) {
            ++count;
        }
        return count;
    }

    pid_t pid_ = -1;
    int toTool_ = -1;
    int fromTool_ = -1;
    std::string output_;
};

const std::string offer = ".... Not in dictionary.  Add it y/n?\a";

TEST(KilledTools, LexgrowKilledAtAQuestionKeepsEveryAnsweredWord) {
    e2e::ScratchDir dir;
    dir.write("03.dct", "DOG\r\n");
    dir.write("text.txt", "the cat dog\n");
    {
        RunningTool lexgrow(e2e::programPath("lexgrow"), {"text.txt"}, dir.path());
        ASSERT_TRUE(lexgrow.waitForOutput(offer, 1)) << lexgrow.output();
        lexgrow.send("y");
        ASSERT_TRUE(lexgrow.waitForOutput("ADDED TO 03.dct", 1)) << lexgrow.output();
        ASSERT_TRUE(lexgrow.waitForOutput(offer, 2)) << lexgrow.output();
        EXPECT_EQ(lexgrow.kill(SIGKILL), SIGKILL);
    }
    EXPECT_EQ(dir.read("03.dct"), "DOG\r\nTHE\r\n");
    // The next run knows the word added and asks again for the one left unanswered.
    const e2e::RunResult again =
        e2e::runProgram(e2e::programPath("lexgrow"), {"text.txt"}, dir.path(), "y");
    EXPECT_EQ(again.out, "\nTHE   ... already there.\nCAT   " + offer +
                             "      ADDED TO 03.dct\nDOG   ... already there.");
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(dir.read("03.dct"), "DOG\r\nTHE\r\nCAT\r\n");
}

struct SorterState {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    std::string out;
};

// The states the sorter's files pass through, as a run killed between its steps leaves them:
// the next run refuses with a message and changes nothing, and the list can be put together
// again from the files that are there.
TEST(KilledTools, LexsortStoppedBetweenItsStepsLeavesTheListRecoverable) {
    const std::string list = "ZZ\r\nAA\r\nMM\r\n";
    const std::string sorted = "AA\r\nMM\r\nZZ\r\n";
    const SorterState states[] = {
        {"killed while writing the sorted copy",
         {{"05.dct", list}, {"05.SRT", "AA\r\nM"}},
         "File 05.SRT already exists\n05.SRT is left from an interrupted sort and 05.DCT is "
         "unchanged: remove 05.SRT, then sort again."},
        {"killed after writing the sorted copy",
         {{"05.dct", list}, {"05.SRT", sorted}, {"05.BAK", "OLD\r\n"}},
         "File 05.SRT already exists\n05.SRT is left from an interrupted sort and 05.DCT is "
         "unchanged: remove 05.SRT, then sort again."},
        {"killed after erasing the old backup",
         {{"05.dct", list}, {"05.SRT", sorted}},
         "File 05.SRT already exists\n05.SRT is left from an interrupted sort and 05.DCT is "
         "unchanged: remove 05.SRT, then sort again."},
        {"killed after renaming the list to the backup",
         {{"05.BAK", list}, {"05.SRT", sorted}},
         "File 05.DCT not exist\nAn interrupted sort left the sorted list as 05.SRT and the list "
         "before it as 05.BAK: rename 05.SRT to 05.DCT."},
        {"the list removed, its backup kept",
         {{"05.BAK", list}},
         "File 05.DCT not exist\nThe list's previous version is 05.BAK: rename it to 05.DCT to "
         "restore it."},
    };
    for (const SorterState& state : states) {
        SCOPED_TRACE(state.what);
        e2e::ScratchDir dir;
        for (const auto& [name, bytes] : state.files) {
            dir.write(name, bytes);
        }
        const std::set<std::string> before = dir.names();
        const e2e::RunResult r = e2e::runProgram(e2e::programPath("lexsort"), {"05"}, dir.path());
        EXPECT_EQ(r.out, state.out);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(dir.names(), before);
        for (const auto& [name, bytes] : state.files) {
            EXPECT_EQ(dir.read(name), bytes) << name;
        }
        // Recovery by hand: the unsorted list is whichever of 05.dct and 05.BAK is newest in
        // the state; once 05.SRT is removed and the list is back under its name, a new run
        // sorts it.
        if (!dir.exists("05.dct")) {
            std::filesystem::rename(dir.file("05.BAK"), dir.file("05.dct"));
        }
        std::filesystem::remove(dir.file("05.SRT"));
        const e2e::RunResult next =
            e2e::runProgram(e2e::programPath("lexsort"), {"05"}, dir.path());
        EXPECT_EQ(next.status, 0) << next.out;
        EXPECT_EQ(dir.read("05.dct"), sorted);
        EXPECT_EQ(dir.read("05.BAK"), list);
    }
}

} // namespace
