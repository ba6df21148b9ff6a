// The report commands in the real workbench: each of F1 to F8 replaces the main screen with
// its report, waits for a key and brings the main screen back.
#include "tests/e2e/support/run_program.h"
#include "tests/e2e/support/tmux_session.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// Drives the program through tmux with real keys and judges it by the text on its screen. Both
// tests pass the opening screen with Space and wait for the command prompt, then open a report
// with a function key and leave it with Space. The program draws in a process of its own, so text
// is waited for before a key is sent or a row is read.
struct Report {
    const char* key;
    const char* firstLine;
};

TEST(WorkbenchReports, EachReportShowsItsScreenAndReturnsToTheMainScreen) {
    if (!e2e::haveTmux()) {
        GTEST_SKIP() << "tmux is not available";
    }
    // Declared before the session, so it is destroyed after it.
    e2e::ScratchDir dir;
    dir.write("cipher.txt", e2e::readFile(e2e::sourcePath("examples/01-franklin-short.txt")));
    e2e::TmuxSession session(dir.path(), e2e::programPath("solvara") + " cipher.txt");
    // The start gets up to ten seconds; the reports below mostly use the default wait.
    ASSERT_TRUE(session.waitFor("K E Y W R I G H T", 10000));
    ASSERT_TRUE(session.waitFor("Press ANY key", 10000));
    session.sendKeys({"Space"});
    ASSERT_TRUE(session.waitFor("Command ?", 10000));

    const Report reports[] = {
        {"F1", "SUGGESTIONS FOR REMAINING LETTERS."},
        {"F2", "ALL LETTERS IN ALPHABETICAL ORDER."},
        {"F3", "ALL LETTERS IN FREQUENCY ORDER."},
        {"F4", "ALL FIRST LETTERS IN FREQUENCY ORDER."},
        {"F5", "ALL LAST LETTERS IN FREQUENCY ORDER."},
        {"F6", "ALL SINGLE WORDS IN FREQUENCY ORDER."},
        {"F7", "Possible CONSONANTS :"},
        {"F8", "The commonest TWO letter words (in order of appearance) are :"},
    };
    for (const Report& report : reports) {
        session.sendKeys({report.key});
        ASSERT_TRUE(session.waitFor(report.firstLine)) << report.key;
        ASSERT_TRUE(session.waitFor("Press ANY key when ready.")) << report.key;
        // The prompt has to vanish, which shows that the report replaced the main screen instead
        // of being drawn over part of it.
        EXPECT_TRUE(session.waitForGone("Command ?", 1000)) << report.key;
        // Finding the title anywhere is not enough: it belongs on the top row.
        EXPECT_NE(session.row(0).find(report.firstLine), std::string::npos)
            << report.key << ": " << session.row(0);
        session.sendKeys({"Space"});
        ASSERT_TRUE(session.waitFor("Command ?")) << report.key;
        // The old title must be gone before the next key, so that each report starts from a clean
        // main screen.
        EXPECT_TRUE(session.waitForGone(report.firstLine, 2000)) << report.key;
    }
}

TEST(WorkbenchReports, TotalListCountsTheWholeFile) {
    if (!e2e::haveTmux()) {
        GTEST_SKIP() << "tmux is not available";
    }
    e2e::ScratchDir dir;
    // 16 letters: one Q is 6.25 per cent, shown as 6.3.
    dir.write("cipher.txt", "Q RRRRRRRRRRRRRR S\n");
    e2e::TmuxSession session(dir.path(), e2e::programPath("solvara") + " cipher.txt");
    ASSERT_TRUE(session.waitFor("Press ANY key", 10000));
    session.sendKeys({"Space"});
    ASSERT_TRUE(session.waitFor("Command ?", 10000));
    session.sendKeys({"F2"});
    ASSERT_TRUE(session.waitFor("No of Q's ="));
    // The padding is part of the match: 1 and 14 both end in the fifth column after the equals
    // sign, and 14 of 16 letters give 87.5 per cent.
    EXPECT_NE(session.row(6).find("No of Q's =    1 ( 6.3%)"), std::string::npos) << session.row(6);
    EXPECT_NE(session.row(7).find("No of R's =   14 (87.5%)"), std::string::npos) << session.row(7);
    session.sendKeys({"Space"});
    ASSERT_TRUE(session.waitFor("Command ?"));
}

} // namespace
