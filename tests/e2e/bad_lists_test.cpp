// Malformed and unusable word lists, end to end: Match in the workbench and lexgrow find the
// real words among odd lines, report lists they cannot use, and never damage a list; lexsort
// with names it must not pass to anything but the file system.
#include "tests/e2e/support/run_program.h"
#include "tests/e2e/support/screen_reading.h"
#include "tests/e2e/support/tmux_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <sys/mount.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Runs the workbench, lexgrow and lexsort as separate programs on word lists that are damaged,
// absent, locked or oddly named, and checks what they show and what they leave on disk. Each test
// builds its files in a scratch directory of its own, which is also where the program runs, so
// relative names such as 03.dct resolve there. The workbench is driven by keys through a tmux
// session and read off the screen, so each step waits for a text before the next key goes out. The
// two tools run to their end and are judged by exact output, exit status and file contents.
const std::string offerLine = "CONTINUE = space bar,  ACCEPT = 'a',  END = any other";
// The closing bell character is part of the text, because the lexgrow tests compare the whole
// output exactly.
const std::string offer = ".... Not in dictionary.  Add it y/n?\a";
const std::string there = "... already there.";

// Lines that are no three-letter word: empty, one character, 19 and 10 000 characters (none
// of their three-character pieces reads as a word of the pattern XQX), NUL bytes inside.
std::string oddLines() {
    std::string tenThousand;
    for (int i = 0; i < 1000; ++i) {
        tenThousand += "ABCDEFGHIJ";
    }
    // The explicit length of 10 keeps the NUL bytes: D NUL D CR LF is five bytes and N NUL NUL CR
    // LF five more. Without it the string would end at the first NUL.
    return std::string("\r\nA\r\nABCDEFGHIJKLMNOPQRS\r\n") + tenThousand + "\r\n" +
           std::string("D\0D\r\nN\0\0\r\n", 10);
}

// Sets up a puzzle whose XQX has the shape of the pattern. Lists are left to the tests, which
// write them before calling start().
class MatchOnBadLists : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(e2e::haveTmux());
        dir_.write("puzzle.txt", "XQX QZ XQX.\r\n");
    }

    void start() {
        tmux_ = std::make_unique<e2e::TmuxSession>(dir_.path(),
                                                   e2e::programPath("solvara") + " puzzle.txt");
        ASSERT_TRUE(tmux_->waitFor("Press ANY key when ready."));
        tmux_->sendKeys({"Space"});
        ASSERT_TRUE(tmux_->waitFor("Command ?"));
    }

    // Returns right after Enter without waiting for a result, since the outcome differs: the
    // callers wait for an offer or for the error message.
    void enterPattern(const std::string& pattern) {
        tmux_->sendKeys({"F9"});
        ASSERT_TRUE(tmux_->waitFor("Enter pattern to match"));
        tmux_->typeText(pattern);
        tmux_->sendKeys({"Enter"});
    }

    // Declared before tmux_ and so destroyed after it: the session object does not outlive the
    // directory it was started in.
    e2e::ScratchDir dir_;
    // Null until start() has run.
    std::unique_ptr<e2e::TmuxSession> tmux_;
};

TEST_F(MatchOnBadLists, OnlyTheRealWordsAreOfferedInListOrder) {
    // CR alone ends a line, after a line of another length too; lower case fits; a Ctrl-Z
    // ends the list.
    const std::string list = oddLines() + "Q\rNUN\rMOM\rpop\r\nDID\r\n\x1aTOT\r\n";
    dir_.write("03.dct", list);
    start();
    enterPattern("xqx");
    // NUN, MOM, POP and DID have equal first and third letters, so X takes the outer letter and Q
    // the middle one: NUN gives X = n, Q = u. TOT would fit as well, but stands behind the Ctrl-Z.
    for (const auto& pair : {std::pair{'n', 'u'}, {'m', 'o'}, {'p', 'o'}, {'d', 'i'}}) {
        const char x = pair.first;
        const char q = pair.second;
        SCOPED_TRACE(std::string(1, x) + q);
        ASSERT_TRUE(tmux_->waitFor(offerLine));
        // The offer line may still be on screen from the word before, so the wait is for X to
        // change. Q is read only after that.
        EXPECT_TRUE(e2e::waitUntil([&] { return e2e::keyLetterOf(*tmux_, 'X') == x; }));
        EXPECT_EQ(e2e::keyLetterOf(*tmux_, 'Q'), q);
        tmux_->sendKeys({"Space"});
    }
    // Past DID the list ends: the real key again, nothing offered after the Ctrl-Z.
    ASSERT_TRUE(tmux_->waitFor("Command ?"));
    EXPECT_TRUE(tmux_->waitForGone(offerLine));
    EXPECT_EQ(e2e::keyLetterOf(*tmux_, 'X'), ' ');
    EXPECT_EQ(dir_.read("03.dct"), list);
}

TEST_F(MatchOnBadLists, AMissingListOfEachLengthIsReported) {
    // A directory under the list's name must give the same message as no list at all.
    std::filesystem::create_directory(dir_.file("04.dct"));
    start();
    const std::string keyRow = tmux_->row(2);
    const std::string letters = "abcdefghijklmnopqr";
    for (int length = 2; length <= 18; ++length) {
        SCOPED_TRACE(length);
        // The letters all differ, and the length of the pattern selects the list: 2 takes "ab", 18
        // takes the whole string.
        enterPattern(letters.substr(0, static_cast<std::size_t>(length)));
        ASSERT_TRUE(tmux_->waitFor("*** File does not exist. ***"));
        EXPECT_NE(tmux_->row(23).find("*** File does not exist. ***"), std::string::npos);
        EXPECT_EQ(tmux_->row(2), keyRow);
        tmux_->sendKeys({"x"});
        // The message must be gone before the next round, or that round would find the old one and
        // pass without a new report.
        ASSERT_TRUE(tmux_->waitForGone("*** File does not exist. ***"));
        ASSERT_TRUE(tmux_->waitFor("Command ?"));
    }
    EXPECT_EQ(tmux_->row(2), keyRow);
}

e2e::RunResult lexgrow(const e2e::ScratchDir& dir, const std::string& answers) {
    return e2e::runProgram(e2e::programPath("lexgrow"), {"text.txt"}, dir.path(), answers);
}

// Runs lexgrow twice on each list: the first run adds DIG, the second must find it and leave the
// file alone.
TEST(LexgrowOnBadLists, FindsTheWordsAmongOddLinesAndAppendsAfterThem) {
    // The list ends in a lone CR: the new word still goes on a line of its own.
    for (const std::string& tail : {std::string("DOG\r\n"), std::string("DOG\r")}) {
        SCOPED_TRACE(tail.size());
        e2e::ScratchDir dir;
        const std::string list = oddLines() + "NUN\rMOM\r" + tail;
        dir.write("03.dct", list);
        // Punctuation separates the words, and the single d at the end gets no line in the
        // expected output.
        dir.write("text.txt", "nun, mom, dog; dig d\n");
        const e2e::RunResult first = lexgrow(dir, "y");
        EXPECT_EQ(first.out, "\nNUN   " + there + "\nMOM   " + there + "\nDOG   " + there +
                                 "\nDIG   " + offer + "      ADDED TO 03.dct");
        EXPECT_EQ(first.status, 0);
        const std::string after = dir.read("03.dct");
        EXPECT_EQ(after.substr(0, list.size()), list) << "nothing before the new line changes";
        // No answers are given, because a second run has nothing left to ask.
        const e2e::RunResult second = lexgrow(dir, "");
        EXPECT_NE(second.out.find("\nDIG   " + there), std::string::npos) << second.out;
        EXPECT_EQ(dir.read("03.dct"), after);
    }
}

TEST(LexgrowOnBadLists, AMissingListOfEachLengthIsAProblem) {
    const std::string letters = "abcdefghijklmnopqr";
    for (int length = 2; length <= 18; ++length) {
        SCOPED_TRACE(length);
        e2e::ScratchDir dir;
        const std::string word = letters.substr(0, static_cast<std::size_t>(length));
        std::string upper = word;
        for (char& c : upper) {
            c = static_cast<char>(c - 'a' + 'A');
        }
        dir.write("text.txt", word + "\n");
        // One length has a directory in place of the list, which must end in the same PROBLEM and
        // status 1.
        if (length == 5) {
            std::filesystem::create_directory(dir.file("05.dct"));
        }
        const e2e::RunResult r = lexgrow(dir, "y");
        EXPECT_EQ(r.out, "\n" + upper + "   PROBLEM");
        EXPECT_EQ(r.status, 1);
    }
}

TEST(LexgrowOnBadLists, AReadOnlyListForAnotherUserIsLeftAsItWas) {
    // Switching to another user takes root, and root itself would not be stopped by a read-only
    // file.
    if (::geteuid() != 0 || e2e::shellOutput("command -v setpriv").empty()) {
        GTEST_SKIP() << "needs root to run lexgrow as another user (the owner's own read-only "
                        "list is tried in the lexgrow tests)";
    }
    e2e::ScratchDir dir;
    namespace fs = std::filesystem;
    // The other user needs to enter the directory and read the text file, but gets no right to
    // write there.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
    dir.write("03.dct", "DOG\r\n");
    dir.write("text.txt", "the dog\n");
    fs::permissions(dir.file("03.dct"),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const e2e::RunResult r =
        e2e::runProgram("/bin/sh",
                        {"-c", "setpriv --reuid=65534 --regid=65534 --clear-groups " +
                                   e2e::programPath("lexgrow") + " text.txt"},
                        dir.path(), "yy");
    // Two answers are supplied but one is used: the failed append for THE ends the run, so DOG is
    // never reported.
    EXPECT_EQ(r.out, "\nTHE   " + offer + "      UNABLE TO ADD TO 03.dct");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(dir.read("03.dct"), "DOG\r\n");
}

TEST(LexsortOnBadGround, NamesWithASlashOrShellCharacters) {
    e2e::ScratchDir dir;
    std::filesystem::create_directory(dir.file("sub"));
    dir.write("sub/05.dct", "ZZ\r\nAA\r\n");
    const e2e::RunResult sub = e2e::runProgram(e2e::programPath("lexsort"), {"sub/05"}, dir.path());
    EXPECT_EQ(sub.status, 0) << sub.out;
    EXPECT_EQ(dir.read("sub/05.dct"), "AA\r\nZZ\r\n");
    EXPECT_EQ(dir.read("sub/05.BAK"), "ZZ\r\nAA\r\n");
    // The backup belongs beside the list in sub, so nothing new may appear at the top level.
    EXPECT_EQ(e2e::namesIn(dir.path()), std::set<std::string>{"sub"});

    // The names go to the file system only, never through a command line.
    dir.write("a;touch.dct", "ZZ\r\nAA\r\n");
    const e2e::RunResult odd =
        e2e::runProgram(e2e::programPath("lexsort"), {"a;touch"}, dir.path());
    EXPECT_EQ(odd.status, 0) << odd.out;
    EXPECT_EQ(dir.read("a;touch.dct"), "AA\r\nZZ\r\n");
    // A shell would split this name at the semicolon. The exact set of names shows that just the
    // list and its backup exist.
    EXPECT_EQ(e2e::namesIn(dir.path()),
              (std::set<std::string>{"sub", "a;touch.dct", "a;touch.BAK"}));
}

} // namespace

namespace {

// A file that exists but cannot be read is reported with the reason, not as missing.
TEST(ToolsOnBadGround, AFileThatCannotBeReadIsReportedWithItsReason) {
    const bool root = ::geteuid() == 0;
    if (root && e2e::shellOutput("command -v setpriv").empty()) {
        GTEST_SKIP() << "root reads every file and setpriv is not available";
    }
    // file is the name on disk and argument what the program is given: lexsort takes 05, opens
    // 05.dct and reports it as 05.DCT.
    struct {
        const char* program;
        const char* file;
        const char* argument;
        std::string out;
    } cases[] = {
        {"lexgrow", "secret.txt", "secret.txt",
         "\n*** File secret.txt cannot be read (Permission denied) - aborting process.\n\n\a"},
        {"lexsort", "05.dct", "05", "File 05.DCT cannot be read (Permission denied)"},
    };
    namespace fs = std::filesystem;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        e2e::ScratchDir dir;
        fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read |
                                        fs::perms::others_exec);
        dir.write(c.file, "ZZ\r\nAA\r\n");
        // Write permission alone makes the file unreadable even to its owner, so it has to be
        // filled before this.
        fs::permissions(dir.file(c.file), fs::perms::owner_write);
        const std::string program = e2e::programPath(c.program);
        // Root passes over permission bits, so under root the program is started as user 65534.
        // Any other user runs it directly.
        const e2e::RunResult r =
            root ? e2e::runProgram("/bin/sh",
                                   {"-c", "setpriv --reuid=65534 --regid=65534 --clear-groups " +
                                              program + " " + c.argument},
                                   dir.path())
                 : e2e::runProgram(program, {c.argument}, dir.path());
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.status, 1);
        // Reading the file back needs the permission again when the test is not run by root.
        fs::permissions(dir.file(c.file), fs::perms::owner_all);
        EXPECT_EQ(dir.read(c.file), "ZZ\r\nAA\r\n");
        // A refused run must leave no sorted copy or backup behind.
        EXPECT_EQ(dir.names(), std::set<std::string>{c.file});
    }
}

} // namespace
