/*
 * Checks the text written out for a solution and the appending of it to a file. The first test
 * turns cipher text and key into plain lines; the others append to real files and look at the
 * result, the error message and what the file holds afterwards.
 */
#include "keywright/tui/solution_file.h"
#include "tests/e2e/support/small_file_system.h"
#include "tests/keywright_tui/workbench_fixture.h"
#include "tests/support/temp_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

TEST(SolutionFile, OneLineForEachLineThenAnEmptyLine) {
    tui::Key key = tui::emptyKey();
    tui::assignLetter(key, 'Q', 'e');
    tui::assignLetter(key, 'X', 'h');
    struct Case {
        const char* what;
        std::string text;
        std::string expected;
    };
    // With Q=e and X=h, "XQ, qxZ!" gives "he, eh_!": lower-case cipher letters are solved too, and
    // Z has no letter yet. The last \n in each expected text is the empty line that ends an entry.
    const Case cases[] = {
        {"letters of either case, unsolved ones as _", "XQ, qxZ!", "he, eh_!\n\n"},
        {"each line its own line, CR LF read as LF", "QX\r\nX\n\nZ", "eh\nh\n\n_\n\n"},
        {"bytes that are not letters kept as they are", "\xe2\x80\x9cQ\xe2\x80\x9d\t\x01",
         "\xe2\x80\x9c"
         "e\xe2\x80\x9d\t\x01\n\n"},
    };
    for (const Case& c : cases) {
        const tui::CipherText text = tui::readCipherText(c.text, kwtest::oneColumn);
        EXPECT_EQ(tui::decipherment(text, key), c.expected) << c.what;
    }
}

TEST(SolutionFile, AppendsAndKeepsWhatWasThere) {
    testing_support::TempDir dir;
    dir.write("solution.sln", "old\n");
    std::string error;
    ASSERT_EQ(tui::appendToFile(dir.file("solution.sln"), "new\n\n", error),
              tui::AppendResult::Appended);
    EXPECT_EQ(dir.read("solution.sln"), "old\nnew\n\n");
    // A missing directory is not created; the append fails and error says why.
    EXPECT_EQ(tui::appendToFile(dir.file("missing/solution.sln"), "x", error),
              tui::AppendResult::Failed);
    EXPECT_FALSE(error.empty());
}

TEST(SolutionFile, AWriteThatFailsLeavesTheFileAsItWas) {
    testing_support::TempDir dir;
    e2e::SmallFileSystem small(dir.file("small"));
    if (!small.mounted()) {
        GTEST_SKIP() << "a small file system needs root";
    }
    const std::string path = small.path() + "/solution.sln";
    std::string error;
    // The file does not exist yet, so this append also has to create it.
    ASSERT_EQ(tui::appendToFile(path, "kept\n", error), tui::AppendResult::Appended);
    // 200 KiB is meant to overfill the small file system. Part of it may be written before the
    // space runs out, so the final read checks that no x is left behind "kept".
    EXPECT_EQ(tui::appendToFile(path, std::string(200 * 1024, 'x'), error),
              tui::AppendResult::Failed);
    EXPECT_NE(error.find("No space"), std::string::npos) << error;
    std::ifstream in(path);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "kept\n");
}

} // namespace
