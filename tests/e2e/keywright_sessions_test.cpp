// The kept session of keywright's workbench, run for real in tmux: nothing written that a run
// did not change, a second run on the same text told and its key kept aside, --fresh with the
// earlier key within reach, the pending save written on SIGTERM and SIGHUP, temporary files
// of ended runs removed, and the messages when no session can be kept or a save fails.
#include "tests/e2e/support/run_program.h"
#include "tests/e2e/support/screen_reading.h"
#include "tests/e2e/support/tmux_session.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using e2e::TmuxSession;

const std::string program = e2e::programPath("keywright");
// Start and the deep-folder test both open the window at this size, so the rows below, counted up
// from its bottom, hold for both: with 25 rows the status is row 23 and the plain letters of the
// key are row 19, counted from 0.
constexpr int width = 80;
constexpr int height = 25;
constexpr int statusRow = height - 2;
constexpr int keyPlainRow = height - 6;
constexpr int keyLettersColumn = 8;
// Its letters first appear in the order Q, X, Z, so typing "the" sets Q=t, X=h and Z=e, one letter
// after the other.
const std::string puzzle = "QXZ QX ZZQ.\n";

// The key as the panel shows it: 26 characters, '.' for a cipher letter not solved.
std::string shownKey(const TmuxSession& session) {
    const std::string dot = "\u00B7";
    const std::string shown = session.row(keyPlainRow);
    std::string row;
    // Each two-byte middle dot becomes one '.', so that from here on a byte of row is a column of
    // the screen and the fixed offsets below hold.
    for (std::size_t at = 0; at < shown.size();) {
        const bool isDot = shown.compare(at, dot.size(), dot) == 0;
        row += isDot ? '.' : shown[at];
        at += isDot ? dot.size() : 1;
    }
    // A row shorter than 34 characters, as on a screen not yet drawn, comes back whole: substr
    // cannot throw, and a caller that is polling sees a mismatch and tries again.
    return row.size() >= keyLettersColumn + 26 ? row.substr(keyLettersColumn, 26) : row;
}

// Runs the workbench in tmux on a scratch folder of its own and reads the outcome from the screen,
// the status file and the state directory. A test calls start, types, checks with the polling
// helpers and ends with quit; runs that overlap need different names, as the name picks the status
// file.
struct Sessions : ::testing::Test {
    void SetUp() override {
        if (!e2e::haveTmux()) {
            GTEST_SKIP() << "tmux is not installed";
        }
        dir.write("puzzle.txt", puzzle);
    }
    // The workbench on puzzle.txt with args, its state directory inside the scratch folder
    // unless environment says otherwise; its exit status goes to name.status.
    std::unique_ptr<TmuxSession> start(const std::string& args, const std::string& name = "run",
                                       const std::string& environment = "") {
        const std::string env =
            environment.empty() ? "XDG_STATE_HOME=" + dir.path() + "/state" : environment;
        // The sleep keeps the pane open after the workbench ends, so that its last words can still
        // be read from the screen. The whole command stands in single quotes, so neither args nor
        // environment may hold one.
        auto session = std::make_unique<TmuxSession>(dir.path(),
                                                     "sh -c 'env " + env + " " + program + " " +
                                                         args + " puzzle.txt; echo $? > " + name +
                                                         ".status; sleep 60'",
                                                     "xterm-256color", width, height);
        // Waits for the first full screen, since keys sent and files checked before that would
        // race with the start.
        EXPECT_TRUE(session->waitFor("cipher letters solved")) << session->row(0);
        return session;
    }
    bool ended(const std::string& name = "run") const {
        return e2e::waitUntil([&] { return dir.exists(name + ".status"); });
    }
    void quit(TmuxSession& session, const std::string& name = "run") {
        session.sendKeys({"C-q"});
        ASSERT_TRUE(ended(name));
        EXPECT_EQ(dir.read(name + ".status"), "0\n");
        // Without this, a later run of the same name would find the old file, and ended would
        // return true while that run is still going.
        std::filesystem::remove(dir.file(name + ".status"));
    }
    bool keyShown(const TmuxSession& session, const std::string& key) const {
        // The screen follows the keys with a delay, so the key is read again and again until it
        // matches or waitUntil gives up.
        return e2e::waitUntil([&] { return shownKey(session) == key; });
    }
    bool statusSays(const TmuxSession& session, const std::string& text) const {
        return e2e::waitUntil(
            [&] { return session.row(statusRow).find(text) != std::string::npos; });
    }
    std::string stateDir() const { return dir.file("state/keywright"); }
    // The one session file of the state directory's, and its bytes.
    std::string sessionFile() const {
        for (const std::string& name : e2e::namesIn(stateDir())) {
            // The ending must be exactly these eight characters, which passes over the files
            // beside the session: .session.earlier, .session.conflict and .session.tmp with a
            // number.
            if (name.size() > 8 && name.substr(name.size() - 8) == ".session") {
                return stateDir() + "/" + name;
            }
        }
        return "";
    }
    // The pid of the workbench under the tmux pane's shell.
    int workbenchPid(const TmuxSession& session) const {
        std::istringstream children(
            e2e::shellOutput("ps -o pid= --ppid " + std::to_string(session.panePid())));
        // Stays -1 when the shell has no child. Callers must check for that before kill, where -1
        // means every process the user may signal.
        int pid = -1;
        children >> pid;
        return pid;
    }
    // Belongs to the fixture and so outlives the sessions a test holds as locals: the folder is
    // still there while they are closed.
    e2e::ScratchDir dir;
};

// One place for each cipher letter from A to Z: Q is place 16, X is 23 and Z is 25, counted from
// 0, which gives t, h and e.
const std::string the = "................t......h.e";
const std::string none = "..........................";

TEST_F(Sessions, AnIdleOrFreshRunKeepsTheKeyOfTheLast) {
    {
        auto session = start("");
        session->typeText("the");
        ASSERT_TRUE(keyShown(*session, the));
        quit(*session);
    }
    // The bytes as the first run left them. The idle runs below must leave the file identical, not
    // just equal in its key.
    const std::string kept = e2e::readFile(sessionFile());
    ASSERT_FALSE(kept.empty());
    {
        auto session = start("--fresh");
        EXPECT_TRUE(keyShown(*session, none));
        EXPECT_TRUE(statusSays(*session, "Ctrl-Z brings back the key of your last session"));
        quit(*session);
    }
    EXPECT_EQ(e2e::readFile(sessionFile()), kept) << "an idle fresh run wrote";
    {
        auto session = start("");
        EXPECT_TRUE(keyShown(*session, the));
        EXPECT_TRUE(statusSays(*session, "last session is back"));
        quit(*session);
    }
    EXPECT_EQ(e2e::readFile(sessionFile()), kept) << "an idle run wrote";
    {
        // A fresh run that types: Ctrl-Z first brings the kept key back on screen; once this
        // run's own key replaces it, it stays in the earlier file.
        auto session = start("--fresh");
        // Undo and redo both work across the kept key, and redo returns to the empty key, so the
        // letter typed next starts a key of this run's own.
        session->sendKeys({"C-z"});
        EXPECT_TRUE(keyShown(*session, the));
        session->sendKeys({"C-y"});
        EXPECT_TRUE(keyShown(*session, none));
        session->typeText("a");
        EXPECT_TRUE(keyShown(*session, "................a........."));
        quit(*session);
    }
    // The file set aside is the first run's, byte for byte, though two idle runs and a fresh one
    // came between.
    EXPECT_EQ(e2e::readFile(sessionFile() + ".earlier"), kept);
}

TEST_F(Sessions, TwoRunsOnOneTextAreToldAndNeitherKeyIsLost) {
    // Both are open before either has written, so each starts from the same state on disk. Their
    // names keep the two status files apart.
    auto first = start("", "first");
    auto second = start("", "second");
    EXPECT_TRUE(statusSays(*second, "Open in another run too")) << second->row(statusRow);
    first->typeText("the");
    ASSERT_TRUE(keyShown(*first, the));
    second->typeText("o");
    EXPECT_TRUE(statusSays(*second, "Open in another run; key kept in ")) << second->row(statusRow);
    // The order matters: the first run has to write and end before the second does, so that the
    // second finds a session that is not its own.
    quit(*first, "first");
    second->typeText("n");
    const std::string secondKey = shownKey(*second);
    quit(*second, "second");
    // The second run ends after the first wrote: the session is the first's, the second's
    // key is beside it, and the second said so as it ended.
    const std::string session = sessionFile();
    EXPECT_NE(e2e::readFile(session).find("key ................t......h.e"), std::string::npos);
    const std::string aside = e2e::readFile(session + ".conflict");
    std::string keyLine = secondKey;
    // The file has '.' for a letter without a reading, so a blank on the screen is turned into one
    // before the search.
    for (char& c : keyLine) {
        c = c == ' ' ? '.' : c;
    }
    EXPECT_NE(aside.find("key " + keyLine), std::string::npos) << aside;
    EXPECT_TRUE(second->waitFor("keywright: Changed on disk since read; key kept in "));
}

// Each signal gets a run with one letter typed and the cursor moved, then a second run that must
// show both again.
TEST_F(Sessions, TheLastChangeIsSavedOnTheSignalsThatEndARun) {
    struct Case {
        const char* name;
        int signal;
    };
    const Case cases[] = {{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise the second case would start with the key the first one saved, and would pass
        // without saving anything.
        std::filesystem::remove_all(dir.file("state"));
        std::pair<int, int> cursorBefore;
        {
            auto session = start("");
            session->typeText("t");
            ASSERT_TRUE(keyShown(*session, "................t........."));
            // The cursor's move alone is saved only when the run ends.
            session->sendKeys({"End"});
            ASSERT_TRUE(e2e::waitUntil([&] { return session->cursor().second > 3; }));
            cursorBefore = session->cursor();
            const int pid = workbenchPid(*session);
            // Guards the kill below against the -1 of a workbench that was not found.
            ASSERT_GT(pid, 0);
            ::kill(pid, c.signal);
            ASSERT_TRUE(ended());
            // The shell reports a run ended by a signal as 128 plus its number: 143 for SIGTERM
            // (15), 129 for SIGHUP (1).
            EXPECT_EQ(dir.read("run.status"), std::to_string(128 + c.signal) + "\n");
            // The quit at the end of this case waits for a file of the same name, and must not
            // find this one.
            std::filesystem::remove(dir.file("run.status"));
        }
        for (const std::string& name : e2e::namesIn(stateDir())) {
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << name << " was left";
            EXPECT_EQ(name.find(".lock"), std::string::npos) << name << " was left";
        }
        auto session = start("");
        EXPECT_TRUE(keyShown(*session, "................t........."));
        EXPECT_EQ(session->cursor(), cursorBefore);
        quit(*session);
    }
}

// A process number that was in use and is no more.
pid_t endedProcess() {
    // The child leaves by _exit, which skips the exit handlers and output buffers copied from the
    // test. The parent must wait for it: until then it is a zombie and its number still counts as
    // in use.
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST_F(Sessions, TemporaryFilesOfEndedRunsAreRemoved) {
    std::filesystem::create_directories(stateDir());
    const std::string ended = std::to_string(endedProcess());
    // Named like a session file being written, with the number of the ended process as the last
    // part; notes.txt below has no such name and has to stay.
    const std::string leftovers[] = {"0123456789abcdef.session.tmp" + ended,
                                     "fedcba9876543210.session.tmp" + ended};
    for (const std::string& name : leftovers) {
        dir.write("state/keywright/" + name, "keywright session 1\n");
    }
    dir.write("state/keywright/notes.txt", "mine\n");
    auto session = start("");
    for (const std::string& name : leftovers) {
        EXPECT_FALSE(dir.exists("state/keywright/" + name)) << name;
    }
    EXPECT_TRUE(dir.exists("state/keywright/notes.txt"));
    quit(*session);
}

TEST_F(Sessions, NoPlaceForSessionsIsSaidOnce) {
    // These words go right after env, so options such as -u come before the settings. The cases
    // are a relative HOME with XDG_STATE_HOME unset, the same with it empty, and a relative
    // XDG_STATE_HOME without HOME.
    const char* environments[] = {
        "-u XDG_STATE_HOME HOME=home",
        "XDG_STATE_HOME= HOME=home",
        "-u HOME XDG_STATE_HOME=state",
    };
    for (const char* environment : environments) {
        SCOPED_TRACE(environment);
        auto session = start("", "run", environment);
        EXPECT_TRUE(statusSays(*session, "No session kept: set HOME or XDG_STATE_HOME to an "
                                         "absolute path"))
            << session->row(statusRow);
        session->typeText("t");
        // The next message takes the place of the warning, and the workbench goes on working
        // without a session.
        EXPECT_TRUE(statusSays(*session, "Q is t"));
        quit(*session);
        EXPECT_FALSE(dir.exists("home")) << "a relative HOME was used";
        EXPECT_FALSE(dir.exists("state")) << "a relative XDG_STATE_HOME was used";
    }
}

TEST_F(Sessions, ASaveFailingInADeepFolderSaysWhyFirst) {
    // A working directory whose name is longer than the window, whatever the temporary
    // directory's own name.
    std::string deep = "deep";
    // Three times 51 characters after "deep" make 157, about twice the 80 columns of the window.
    for (int i = 0; i < 3; ++i) {
        deep += "/a-rather-long-folder-name-for-my-newspaper-puzzles";
    }
    // A folder where the solution file should go makes the save fail with a reason known
    // beforehand.
    std::filesystem::create_directories(dir.file(deep + "/solution.sln"));
    dir.write(deep + "/puzzle.txt", puzzle);
    // Opened by hand because start works in the scratch folder itself. The status file is still
    // written there, by its full path, since quit looks for it there.
    TmuxSession session(dir.file(deep),
                        "sh -c 'XDG_STATE_HOME=" + dir.path() + "/state " + program +
                            " puzzle.txt; echo $? > " + dir.file("run.status") + "; sleep 60'",
                        "xterm-256color", width, height);
    ASSERT_TRUE(session.waitFor("cipher letters solved"));
    session.sendKeys({"C-s"});
    // The path cannot fit the row, so its two ends are checked apart: the reason with the start of
    // the path, then the file name.
    EXPECT_TRUE(statusSays(session, "Not saved: Is a directory: /")) << session.row(statusRow);
    EXPECT_TRUE(statusSays(session, "/solution.sln")) << session.row(statusRow);
    quit(session);
}

TEST_F(Sessions, ASolvedPuzzleIsSaidAndExported) {
    // Replaces the puzzle of SetUp with one in mixed case, to show that the export keeps capitals
    // and punctuation while solution.sln is in lower case.
    dir.write("puzzle.txt", "Qxz, QX!\n");
    auto session = start("");
    session->typeText("th");
    EXPECT_TRUE(statusSays(*session, "X is h"));
    session->typeText("e");
    EXPECT_TRUE(statusSays(*session, "Solved! Ctrl-S adds it to solution.sln, Ctrl-E exports it"))
        << session->row(statusRow);
    session->sendKeys({"C-e"});
    // Only the start of the path is compared, as a long temporary directory may not fit the row.
    EXPECT_TRUE(statusSays(*session, "Exported to " + dir.path().substr(0, 20)))
        << session->row(statusRow);
    session->sendKeys({"C-s"});
    EXPECT_TRUE(statusSays(*session, "Saved to "));
    quit(*session);
    const std::string exported = dir.read("puzzle-solution.txt");
    EXPECT_NE(exported.find("The cipher text:\nQxz, QX!\n"), std::string::npos) << exported;
    EXPECT_NE(exported.find("The reading:\nThe, TH!\n"), std::string::npos) << exported;
    EXPECT_NE(exported.find("ABCDEFGHIJKLMNOPQRSTUVWXYZ\n________________t______h_e\n"),
              std::string::npos)
        << exported;
    // The same key turned round, by plain letter: e is place 4 and holds Z, h is 7 and holds X, t
    // is 19 and holds Q.
    EXPECT_NE(exported.find("abcdefghijklmnopqrstuvwxyz\n____Z__X___________Q______\n"),
              std::string::npos)
        << exported;
    EXPECT_EQ(dir.read("solution.sln"), "the, th!\n\n") << "Ctrl-S's file as it always was";
}

} // namespace
