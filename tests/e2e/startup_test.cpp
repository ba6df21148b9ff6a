// The workbench's early exits through pipes: exact bytes on standard output, exit status.
#include "tests/e2e/support/run_program.h"

#include <gtest/gtest.h>

namespace {

// The closing \a is a bell character; it belongs to the expected bytes just as the line ends do.
const std::string usageText = "\nUsage SOLVARA filename\n"
                              "\nwhere filename is a standard, unformatted, text file.\n\n\a";

TEST(WorkbenchStartup, UsageTextForNoneOrTwoArguments) {
    e2e::ScratchDir dir;
    dir.write("a.txt", "ABC\n");
    // In the second case a.txt exists, so it is the number of arguments that leads to the usage
    // text, not a first name without a file.
    for (const auto& args :
         {std::vector<std::string>{}, std::vector<std::string>{"a.txt", "b.txt"}}) {
        const e2e::RunResult r = e2e::runProgram(e2e::programPath("solvara"), args, dir.path());
        EXPECT_EQ(r.out, usageText) << args.size() << " arguments";
        EXPECT_EQ(r.status, 0);
    }
}

// A name that leads to no file is quoted exactly as typed: odd characters, a path and a very
// long name alike.
TEST(WorkbenchStartup, MissingFileQuotesTheNameAsTyped) {
    e2e::ScratchDir dir;
    // The names reach the program through execv without a shell, so blanks and the two UTF-8 bytes
    // arrive unchanged. The last name is far beyond the usual 255-byte limit for a file name, yet
    // must give the same message.
    const std::string names[] = {"nosuch.txt", "my puzzle \xC3\xA9.txt", "dir/../x.txt",
                                 std::string(5000, 'n')};
    for (const std::string& name : names) {
        const e2e::RunResult r = e2e::runProgram(e2e::programPath("solvara"), {name}, dir.path());
        EXPECT_EQ(r.out, "\n*** File " + name + " does not exist - aborting process.\n\n\a")
            << name.substr(0, 40);
        EXPECT_EQ(r.status, 1) << name.substr(0, 40);
    }
}

TEST(WorkbenchStartup, ADirectoryIsNotACipherText) {
    e2e::ScratchDir dir;
    // The program starts inside the scratch directory, so "." names that directory.
    const e2e::RunResult r = e2e::runProgram(e2e::programPath("solvara"), {"."}, dir.path());
    EXPECT_EQ(r.out, "\n*** File . cannot be read (Is a directory) - aborting process.\n\n\a");
    EXPECT_EQ(r.status, 1);
}

TEST(WorkbenchStartup, WithoutATerminalItSaysSoAndEnds) {
    e2e::ScratchDir dir;
    dir.write("a.txt", "ABC\n");
    const e2e::RunResult r =
        e2e::runProgram(e2e::programPath("solvara"), {"a.txt"}, dir.path(), "keys");
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("needs a terminal"), std::string::npos) << r.err;
    // The first line end must also be the last byte. An empty text would pass this as well, since
    // both sides would equal npos, so the check above is needed with it.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line";
    EXPECT_EQ(r.status, 1);
}

} // namespace
