// Hostile cipher text files and an unwritable solution.sln, end to end: the workbench reads
// each file, shows sane counts, quits cleanly, and never loses or overruns anything.
#include "tests/e2e/support/run_program.h"
#include "tests/e2e/support/small_file_system.h"
#include "tests/e2e/support/tmux_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <sys/mount.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// The wait for this prompt takes in the reading of the file, which is why readThroughTotal has a
// separate timeout for it.
const std::string pressAnyKey = "Press ANY key when ready.";

// Nothing is special to the shell inside single quotes except the quote itself, which is closed,
// escaped and opened again: it's becomes 'it'\''s'.
std::string shellQuote(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// The count the F2 list shows for letter, or -1 when its entry is missing or unreadable.
long shownCount(const std::vector<std::string>& rows, char letter) {
    const std::string label = std::string("No of ") + letter + "'s =";
    for (const std::string& row : rows) {
        const std::size_t at = row.find(label);
        if (at == std::string::npos) {
            continue;
        }
        try {
            // stol skips leading blanks and stops at the first character that is not part of the
            // number, so whatever follows on the row does no harm. It throws when there is no
            // number, and the -1 turns that into an ordinary failed expectation.
            return std::stol(row.substr(at + label.size()));
        } catch (...) {
            return -1;
        }
    }
    return -1;
}

// The whole Total list of the pane, one string.
std::string joined(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) {
        text += row + "\n";
    }
    return text;
}

// The pane's command: the workbench on name, through prefix (such as setpriv), its exit status
// written to statusFile when it ends.
std::string workbenchCommand(const std::string& prefix, const std::string& name,
                             const std::string& statusFile) {
    // The names are quoted once for the inner script, and the whole script once more for the shell
    // that starts it. The prefix stays unquoted so that it splits into a command and its options,
    // and it must be empty or end in a blank. The semicolon has the status written whether the
    // workbench succeeds or fails.
    return "sh -c " + shellQuote(prefix + e2e::programPath("solvara") + " " + shellQuote(name) +
                                 "; echo $? > " + shellQuote(statusFile));
}

// The exit status written by workbenchCommand's shell (at most 5 s); -1 when there is none.
int exitStatusIn(const std::string& statusFile) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream in(statusFile);
        int status = -1;
        // The shell creates the file before echo writes to it, so an empty file is possible for a
        // moment; the extraction then fails and the loop tries again.
        if (in >> status) {
            return status;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return -1;
}

struct Counts {
    char letter;
    long count;
};

// Runs the workbench on name (relative to dir) in tmux: the banner's wait, the main screen,
// F2 with the given letter counts, S-F1 and a clean exit. Returns the main screen's rows.
std::vector<std::string> readThroughTotal(const e2e::ScratchDir& dir, const std::string& name,
                                          const std::vector<Counts>& counts,
                                          int readingTimeoutMs = 10000) {
    const std::string statusFile = dir.file("exit-status");
    // A directory may serve several runs, and a status left by an earlier one would be taken for
    // this run's.
    std::filesystem::remove(statusFile);
    e2e::TmuxSession session(dir.path(), workbenchCommand("", name, statusFile));
    EXPECT_TRUE(session.waitFor(pressAnyKey, readingTimeoutMs)) << joined(session.capture());
    session.sendKeys({"Space"});
    EXPECT_TRUE(session.waitFor("Command ?"));
    // Captured now because F2 replaces this screen, and the callers check its rows.
    const std::vector<std::string> mainScreen = session.capture();
    session.sendKeys({"F2"});
    EXPECT_TRUE(session.waitFor("ALL LETTERS IN ALPHABETICAL ORDER."));
    // Z is the last letter of the list, so waiting for its entry keeps the capture from taking a
    // half-drawn screen.
    EXPECT_TRUE(session.waitFor("No of Z's ="));
    const std::vector<std::string> total = session.capture();
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        // A missing or unreadable entry comes back as -1, so this catches it as well as a count
        // shown as negative.
        EXPECT_GE(shownCount(total, letter), 0) << letter << " in\n" << joined(total);
    }
    for (const Counts& c : counts) {
        EXPECT_EQ(shownCount(total, c.letter), c.count) << c.letter << " in\n" << joined(total);
    }
    const std::string text = joined(total);
    // A file without letters has a total of zero, and a share worked out by dividing by it would
    // show up as one of these words.
    EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    EXPECT_EQ(text.find("inf"), std::string::npos) << text;
    session.sendKeys({"Space"});
    EXPECT_TRUE(session.waitFor("Command ?"));
    session.sendKeys({"S-F1"});
    EXPECT_EQ(exitStatusIn(statusFile), 0);
    return mainScreen;
}

struct FileCase {
    const char* what;
    std::string bytes;
    std::vector<Counts> counts;
    std::string firstCipherRow; // the layout at the start of the first cipher row
};

TEST(BadCipherFile, OddContentIsReadAndCounted) {
    ASSERT_TRUE(e2e::haveTmux());
    std::string high;
    for (int b = 128; b < 256; ++b) {
        high += static_cast<char>(b);
    }
    std::string longLine;
    // 262144 groups of four bytes make 1048576 bytes on one line, with each of A, B and C counted
    // 262144 times.
    for (int i = 0; i < 262144; ++i) {
        longLine += "ABC ";
    }
    // The binary case gives its length, 14, because a string built from a plain literal would end
    // at the first NUL. Its letters lie on both sides of NULs and control bytes, yet the layout
    // must close up to "ABCD EA". In the Ctrl-Z case the literal is split because the hex escape
    // would otherwise take in the A, B and C after it.
    const FileCase cases[] = {
        {"empty", "", {{'A', 0}, {'E', 0}}, ""},
        {"NUL bytes and other binary data",
         std::string("AB\0CD\0\0\x01\x02\x7f EA\0", 14) + high,
         {{'A', 2}, {'E', 1}, {'Z', 0}},
         "ABCD EA"},
        {"bytes 128 to 255 only", high + high, {{'A', 0}, {'S', 0}}, ""},
        {"a single line of 1 MB",
         longLine + "\n",
         {{'A', 262144}, {'C', 262144}, {'D', 0}},
         longLine},
        {"CR-only line ends", "AB\rCD\rEF\r", {{'A', 1}, {'F', 1}}, "ABCDEF"},
        {"Ctrl-Z first",
         "\x1a"
         "ABC\r\nDEF\r\n",
         {{'A', 0}, {'D', 0}},
         ""},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::ScratchDir dir;
        dir.write("puzzle.txt", c.bytes);
        const std::vector<std::string> rows = readThroughTotal(dir, "puzzle.txt", c.counts);
        // Row 6 is read below, so a shorter capture has to end the test here.
        ASSERT_GE(rows.size(), 7u);
        // The first cipher row, between the frame's bars: the layout of the text's start.
        const std::string bar = "\xe2\x94\x82";
        std::string cipherRow = rows[6];
        ASSERT_EQ(cipherRow.rfind(bar, 0), 0u) << cipherRow;
        // The bar is three bytes in UTF-8, so a full row of 78 ASCII characters between two bars
        // is 84 bytes long; taking off six leaves the 78.
        cipherRow = cipherRow.substr(bar.size(), cipherRow.size() - 2 * bar.size());
        EXPECT_EQ(cipherRow.size(), 78u) << cipherRow;
        std::string expected = c.firstCipherRow.substr(0, 78);
        // Short layouts are padded, so the comparison also proves that the rest of the row is
        // blank; for an empty text the whole row must be.
        expected.resize(78, ' ');
        EXPECT_EQ(cipherRow, expected);
    }
}

TEST(BadCipherFile, AHundredMegabytesAreCountedInFull) {
    ASSERT_TRUE(e2e::haveTmux());
    e2e::ScratchDir dir;
    std::string block;
    for (int i = 0; i < 100000; ++i) {
        // Ten bytes a line, 100000 lines a block and 100 blocks make 100000000 bytes; each letter
        // from A to H occurs once a line, 10000000 times in all.
        block += "ABCD EFGH\n";
    }
    {
        // The inner scope closes the stream, so everything has reached the file before its size is
        // taken.
        std::ofstream out(dir.file("big.txt"), std::ios::binary);
        for (int k = 0; k < 100; ++k) {
            out << block;
        }
        ASSERT_TRUE(out.good());
    }
    ASSERT_EQ(std::filesystem::file_size(dir.file("big.txt")), 100000000u);
    // The measured time covers the whole session, with its key presses and exit, not just the
    // reading.
    const auto start = std::chrono::steady_clock::now();
    readThroughTotal(dir, "big.txt", {{'A', 10000000}, {'H', 10000000}, {'I', 0}}, 60000);
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start)
            .count();
    EXPECT_LT(seconds, 60) << "reading 100 MB";
}

TEST(BadCipherFile, NamesWithBlanksOddBytesOrADeepPath) {
    ASSERT_TRUE(e2e::haveTmux());
    e2e::ScratchDir dir;
    // The first two odd bytes form one valid UTF-8 character, while 0xff can never occur in UTF-8,
    // so the name as a whole is not valid text.
    const std::string odd = "my puzzle \xc3\xa9\xff.txt";
    dir.write(odd, "ABC ABC\n");
    std::string deep;
    for (int level = 0; level < 20; ++level) {
        // Each level adds 55 letters and a slash, so 20 levels and "puzzle.txt" give 1130
        // characters: the path is long, though no single part of it is.
        deep += std::string(55, static_cast<char>('a' + level)) + "/";
    }
    std::filesystem::create_directories(dir.file(deep));
    const std::string deepName = deep + "puzzle.txt";
    ASSERT_GT(deepName.size(), 1000u);
    dir.write(deepName, "ABC ABC\n");
    // Only the start of each name is looked for: the part before the odd bytes, and a piece short
    // enough to survive the cut at the frame.
    const std::pair<std::string, std::string> names[] = {{odd, "my puzzle "},
                                                         {deepName, "aaaaaaaaaa"}};
    for (const auto& [name, shown] : names) {
        SCOPED_TRACE(name.size());
        const std::vector<std::string> rows = readThroughTotal(dir, name, {{'A', 2}, {'D', 0}});
        ASSERT_GE(rows.size(), 24u);
        // The name on row 19 is cut at the frame; the menu rows below stay whole.
        EXPECT_NE(rows[19].find("CIPHER TEXT FILE :"), std::string::npos) << rows[19];
        EXPECT_NE(rows[19].find(shown), std::string::npos) << rows[19];
        EXPECT_NE(rows[20].find("F1 Ideas"), std::string::npos) << rows[20];
        EXPECT_NE(rows[21].find("F8 Data"), std::string::npos) << rows[21];
        EXPECT_NE(rows[23].find("Command ?"), std::string::npos) << rows[23];
    }
}

// command, run as the unprivileged user 65534 (for tests running as root).
std::string asNobody(const std::string& command) {
    // The command comes last, after a blank, so an empty command yields a prefix that
    // workbenchCommand can put before the program.
    return "setpriv --reuid=65534 --regid=65534 --clear-groups " + command;
}

bool canDropPrivileges() {
    // Changing to another user id needs root, so both conditions must hold.
    return ::geteuid() == 0 && !e2e::shellOutput("command -v setpriv").empty();
}

TEST(BadCipherFile, AFileThatCannotBeReadIsReportedWithItsReason) {
    e2e::ScratchDir dir;
    dir.write("secret.txt", "ABC\n");
    // Taking away the read permission stops even the owner, but not root, which is why the test
    // steps down to another user when it runs as root.
    std::filesystem::permissions(dir.file("secret.txt"), std::filesystem::perms::owner_write);
    e2e::RunResult r;
    if (::geteuid() == 0) {
        if (!canDropPrivileges()) {
            GTEST_SKIP() << "root reads every file and setpriv is not available";
        }
        // This leaves mode 0755, so the other user can enter the directory and the refusal comes
        // from the file's own mode.
        std::filesystem::permissions(dir.path(), std::filesystem::perms::all &
                                                     ~std::filesystem::perms::others_write &
                                                     ~std::filesystem::perms::group_write);
        // asNobody gives a whole command line rather than a program and its arguments, so a shell
        // has to split it.
        r = e2e::runProgram(
            "/bin/sh", {"-c", asNobody(e2e::programPath("solvara")) + " secret.txt"}, dir.path());
    } else {
        r = e2e::runProgram(e2e::programPath("solvara"), {"secret.txt"}, dir.path());
    }
    // The whole output is compared, down to the bell at its end, so an extra line or a changed
    // reason fails too.
    EXPECT_EQ(r.out,
              "\n*** File secret.txt cannot be read (Permission denied) - aborting process.\n\n\a");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(dir.read("secret.txt"), "ABC\n");
}

// A workbench whose solution.sln cannot be written at first; the test mends it later.
class UnwritableSolution : public ::testing::Test {
  protected:
    // Starts the workbench on puzzle.txt in workDir, through prefix (e.g. setpriv).
    void start(const std::string& workDir, const std::string& prefix) {
        ASSERT_TRUE(e2e::haveTmux());
        // The status file lies in dir_ rather than workDir, since workDir may be on the full file
        // system. The outer shell writes it, and the prefix applies to the workbench alone, so the
        // status can be recorded even where the workbench itself may not write.
        session_ = std::make_unique<e2e::TmuxSession>(
            workDir, workbenchCommand(prefix, "puzzle.txt", dir_.file("exit-status")));
        ASSERT_TRUE(session_->waitFor(pressAnyKey));
        session_->sendKeys({"Space"});
        ASSERT_TRUE(session_->waitFor("Command ?"));
    }

    // Save fails with the notice; a key gives the prompt back and Select still works.
    void expectSaveRefused() {
        // Kept to show below that the refused save and its notice leave this row as it was.
        const std::string keyRow = session_->row(2);
        session_->sendKeys({"S-F4"});
        ASSERT_TRUE(session_->waitFor("*** Unable to save solution.sln ***"));
        EXPECT_NE(session_->row(23).find("*** Unable to save solution.sln ***"), std::string::npos);
        session_->sendKeys({"x"});
        ASSERT_TRUE(session_->waitFor("Command ?"));
        EXPECT_EQ(session_->row(2), keyRow);
        session_->sendKeys({"F10"});
        ASSERT_TRUE(session_->waitFor("Cipher letter ?"));
        session_->typeText("x");
        ASSERT_TRUE(session_->waitFor("Text letter ?"));
        session_->typeText("t");
        ASSERT_TRUE(session_->waitForGone("Text letter ?"));
        ASSERT_TRUE(session_->waitFor("Command ?"));
        // "X Y  X" is laid out as X, blank, Y, blank, X. With x read as t and Y still open, that
        // gives a t, three blanks and a t.
        EXPECT_TRUE(session_->waitFor("t   t"));
    }

    // Save now works: one line, the decipherment, appended.
    void expectSaveWorks(const std::string& slnPath) {
        session_->sendKeys({"S-F4"});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline && e2e::readFile(slnPath).empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        // The loop ends as soon as the file holds anything, which may be only part of the line;
        // the pause lets the rest arrive.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const std::string saved = e2e::readFile(slnPath);
        // The text must stand at the very start of the file, which also shows that the refused
        // save left nothing before it.
        EXPECT_EQ(saved.rfind("t   t", 0), 0u) << saved;
        EXPECT_EQ(saved.substr(saved.size() >= 2 ? saved.size() - 2 : 0), "\r\n");
        EXPECT_TRUE(session_->waitFor("Command ?"));
        // Here the wait is meant to run out: the notice must stay away for 300 ms.
        EXPECT_FALSE(session_->waitFor("Unable to save", 300));
        session_->sendKeys({"S-F1"});
        EXPECT_EQ(exitStatusIn(dir_.file("exit-status")), 0);
    }

    // Members are destroyed in reverse order, so the session ends before the directory it runs in
    // goes away.
    e2e::ScratchDir dir_;
    std::unique_ptr<e2e::TmuxSession> session_;
};

TEST_F(UnwritableSolution, ReadOnlyThenWritable) {
    if (::geteuid() == 0 && !canDropPrivileges()) {
        GTEST_SKIP() << "root writes every file and setpriv is not available";
    }
    // Mode 0755 lets the unprivileged user enter the directory and read the puzzle, but not create
    // or replace files there.
    std::filesystem::permissions(
        dir_.path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                         std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                         std::filesystem::perms::others_exec);
    dir_.write("puzzle.txt", "X Y  X\n");
    dir_.write("solution.sln", "");
    // With read permission alone, the save fails for the file's owner as well as for the other
    // user.
    std::filesystem::permissions(dir_.file("solution.sln"),
                                 std::filesystem::perms::owner_read |
                                     std::filesystem::perms::group_read |
                                     std::filesystem::perms::others_read);
    start(dir_.path(), ::geteuid() == 0 ? asNobody("") : "");
    expectSaveRefused();
    std::filesystem::permissions(dir_.file("solution.sln"), std::filesystem::perms::all);
    expectSaveWorks(dir_.file("solution.sln"));
}

TEST_F(UnwritableSolution, FullFileSystemThenSpaceFreed) {
    const e2e::SmallFileSystem small(dir_.file("small"));
    if (!small.mounted()) {
        GTEST_SKIP() << "a small file system cannot be mounted here (it needs root)";
    }
    const std::string& mountPoint = small.path();
    {
        // The puzzle is written and closed before the filler takes the remaining room, or there
        // might be none left for it.
        std::ofstream puzzle(mountPoint + "/puzzle.txt", std::ios::binary);
        puzzle << "X Y  X\n";
    }
    {
        std::ofstream filler(mountPoint + "/filler", std::ios::binary);
        const std::string block(4096, 'f');
        for (int k = 0; k < 64 && filler.good(); ++k) {
            filler << block;
            // Without the flush, blocks could wait in the stream's buffer and good() would not yet
            // show that the space has run out. At most 64 blocks of 4096 bytes, 256 KiB, are
            // written.
            filler.flush();
        }
    }
    start(mountPoint, "");
    expectSaveRefused();
    // Removing the filler gives the space back while the same workbench keeps running, so the next
    // save has to recover from the earlier failure without a restart.
    std::filesystem::remove(mountPoint + "/filler");
    expectSaveWorks(mountPoint + "/solution.sln");
    session_.reset(); // the workbench's directory must be left before the unmount
}

} // namespace
