/*
 * Turns cipher text and a key into deciphered lines, and appends such lines to a solution file.
 * The first test works in memory: bytes are read into a CipherText and its decipherment is
 * compared. The others call appendToFile on real paths and judge it by its result, the error text
 * and, where a file was written, the bytes left on disk. The failures covered are a missing
 * folder, targets that are not regular files and a full file system.
 */
#include "keywright/tui/solution_file.h"
#include "tests/e2e/support/small_file_system.h"
#include "tests/keywright/tui/workbench_fixture.h"
#include "tests/support/temp_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(SolutionFile, OneLineForEachLineThenAnEmptyLine) {
    // Z gets no letter, so it stands for the unsolved ones in the cases below.
    tui::Key key = tui::emptyKey();
    tui::assignLetter(key, 'Q', 'e');
    tui::assignLetter(key, 'X', 'h');
    struct Case {
        const char* what;
        std::string text;
        std::string expected;
    };
    // Every line gets a line end, even a last one that had none, and one empty line closes the
    // entry, which separates it from the next one appended. So QX, X, an empty line and Z give eh,
    // h, an empty line, _ and the closing empty line.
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
    EXPECT_EQ(tui::appendToFile(dir.file("missing/solution.sln"), "x", error),
              tui::AppendResult::Failed);
    EXPECT_FALSE(error.empty());
}

TEST(SolutionFile, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
    testing_support::TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("fifo.sln").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.file("directory.sln"));
    struct Case {
        const char* what;
        std::string path;
        bool withReader; // a reader holds the FIFO open, so that opening it succeeds
        const char* reason;
    };
    // Opening a FIFO for writing without waiting fails with ENXIO when nobody reads it, hence "No
    // such device". With a reader the open succeeds, as it does for /dev/null, so there the
    // refusal has to come from looking at the file's type.
    const Case cases[] = {
        {"a FIFO read by another", dir.file("fifo.sln"), true, "not a regular file"},
        {"a FIFO nobody reads", dir.file("fifo.sln"), false, "No such device"},
        {"a device", "/dev/null", false, "not a regular file"},
        {"a directory", dir.file("directory.sln"), false, "Is a directory"},
    };
    for (const Case& c : cases) {
        // Without O_NONBLOCK this open would itself wait for a writer, and the test would hang
        // before reaching appendToFile.
        const int reader = c.withReader ? ::open(c.path.c_str(), O_RDONLY | O_NONBLOCK) : -1;
        ASSERT_EQ(reader >= 0, c.withReader) << c.what;
        std::string error;
        EXPECT_EQ(tui::appendToFile(c.path, "x\n", error), tui::AppendResult::Failed) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        // The reader must be closed before the next case, which uses the same FIFO and needs it to
        // have none.
        if (reader >= 0) {
            ::close(reader);
        }
    }
}

TEST(SolutionFile, AWriteThatFailsLeavesTheFileAsItWas) {
    testing_support::TempDir dir;
    e2e::SmallFileSystem small(dir.file("small"));
    if (!small.mounted()) {
        GTEST_SKIP() << "a small file system needs root";
    }
    const std::string path = small.path() + "/solution.sln";
    std::string error;
    ASSERT_EQ(tui::appendToFile(path, "kept\n", error), tui::AppendResult::Appended);
    // Part of the 200 KiB may reach the file before the space runs out, so the check below also
    // covers a write that got partway.
    EXPECT_EQ(tui::appendToFile(path, std::string(200 * 1024, 'x'), error),
              tui::AppendResult::Failed);
    EXPECT_NE(error.find("No space"), std::string::npos) << error;
    std::ifstream in(path);
    // The parentheses around the first argument keep the line from being parsed as the declaration
    // of a function.
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "kept\n");
}

} // namespace
