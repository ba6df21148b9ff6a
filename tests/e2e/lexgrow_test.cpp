// lexgrow through pipes, the answers piped in: exact output bytes, the lists afterwards and
// the exit status.
#include "tests/e2e/support/file_size_limit.h"
#include "tests/e2e/support/run_program.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const std::string offer = ".... Not in dictionary.  Add it y/n?\a";
const std::string there = "... already there.";

e2e::RunResult lexgrow(const e2e::ScratchDir& dir, const std::vector<std::string>& args,
                       const std::string& answers = "") {
    return e2e::runProgram(e2e::programPath("lexgrow"), args, dir.path(), answers);
}

TEST(Lexgrow, OffersMissingWordsAndAppendsTheAcceptedOnes) {
    e2e::ScratchDir dir;
    dir.write("03.dct", "DOG\r\nCOW\r\n");
    // The last word runs to the very end of the text.
    dir.write("words.txt", "the, cat, the Cat");
    const e2e::RunResult r = lexgrow(dir, {"words.txt"}, "ynn");
    EXPECT_EQ(r.out, "\nTHE   " + offer + "      ADDED TO 03.dct" + "\nCAT   " + offer +
                         "\nTHE   " + there + "\nCAT   " + offer);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(dir.read("03.dct"), "DOG\r\nCOW\r\nTHE\r\n");
}

struct AnswerCase {
    const char* what;
    std::string list;
    std::string answers;
    std::string out;
    std::string listAfter;
};

TEST(Lexgrow, ListsAndAnswers) {
    const AnswerCase cases[] = {
        {"a small-letter entry is not the word", "the\r\nDOG\r\n", "y",
         "\nTHE   " + offer + "      ADDED TO 03.dct\nTHE   " + there, "the\r\nDOG\r\nTHE\r\n"},
        {"an empty list offers every word", "", "nn", "\nTHE   " + offer + "\nTHE   " + offer, ""},
        {"capital Y refuses", "DOG\r\n", "Yy",
         "\nTHE   " + offer + "\nTHE   " + offer + "      ADDED TO 03.dct", "DOG\r\nTHE\r\n"},
        {"an extended key answers with its 0, its code answers next", "DOG\r\n",
         std::string("\0y", 2), "\nTHE   " + offer + "\nTHE   " + offer + "      ADDED TO 03.dct",
         "DOG\r\nTHE\r\n"},
        {"the end of the answers ends the run", "DOG\r\n", "", "\nTHE   " + offer, "DOG\r\n"},
        {"a byte 26 ends the list", "DOG\x1aTHE\r\n", "n", "\nTHE   " + offer + "\nTHE   " + offer,
         "DOG\x1aTHE\r\n"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::ScratchDir dir;
        dir.write("03.dct", c.list);
        dir.write("text.txt", "The\r\nthe.\r\n");
        const e2e::RunResult r = lexgrow(dir, {"text.txt"}, c.answers);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(dir.read("03.dct"), c.listAfter);
    }
}

TEST(Lexgrow, WordsOutsideTwoToEighteenLettersAreSilent) {
    e2e::ScratchDir dir;
    dir.write("02.dct", "OX\r\n");
    dir.write("18.dct", "");
    const std::string letters19 = "abcdefghijklmnopqrs";
    const std::string letters60(60, 'q');
    dir.write("text.txt",
              "a " + letters19 + " I " + letters60 + " 42 ox-" + letters19.substr(0, 18) + "\n");
    const e2e::RunResult r = lexgrow(dir, {"text.txt"}, "n");
    EXPECT_EQ(r.out, "\nOX   " + there + "\nABCDEFGHIJKLMNOPQR   " + offer);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(dir.read("18.dct"), "");
}

TEST(Lexgrow, AMissingListStopsTheRunAtItsFirstWord) {
    e2e::ScratchDir dir;
    dir.write("02.dct", "GO\r\n");
    dir.write("text.txt", "go cat go\n");
    const e2e::RunResult r = lexgrow(dir, {"text.txt"}, "yyy");
    EXPECT_EQ(r.out, "\nGO   " + there + "\nCAT   PROBLEM");
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(dir.exists("03.dct"));
}

TEST(Lexgrow, UsageAndMissingFileTexts) {
    e2e::ScratchDir dir;
    dir.write("a.txt", "cat\n");
    const std::string usage =
        "\nUsage LEXGROW filename\n\nwhere filename is a standard, unformatted, text file.\n\n\a";
    for (const auto& args :
         {std::vector<std::string>{}, std::vector<std::string>{"a.txt", "a.txt"}}) {
        const e2e::RunResult r = lexgrow(dir, args);
        EXPECT_EQ(r.out, usage) << args.size() << " arguments";
        EXPECT_EQ(r.status, 0);
    }
    for (const std::string& name :
         {std::string("nosuch.txt"), std::string(300, 'n') + ".txt", std::string("a.txt/x")}) {
        const e2e::RunResult r = lexgrow(dir, {name});
        EXPECT_EQ(r.out, "\n*** File " + name + " does not exist - aborting process.\n\n\a");
        EXPECT_EQ(r.status, 1);
    }
    // A name that exists but cannot be read is reported with its reason.
    const e2e::RunResult directory = lexgrow(dir, {"."});
    EXPECT_EQ(directory.out,
              "\n*** File . cannot be read (Is a directory) - aborting process.\n\n\a");
    EXPECT_EQ(directory.status, 1);
}

TEST(Lexgrow, TheTextFileNameIgnoresCase) {
    e2e::ScratchDir dir;
    dir.write("03.dct", "CAT\r\n");
    dir.write("Words.TXT", "cat");
    const e2e::RunResult r = lexgrow(dir, {"words.txt"});
    EXPECT_EQ(r.out, "\nCAT   " + there);
    EXPECT_EQ(r.status, 0);
}

const std::string unableToAdd = "\nTHE   " + offer + "      UNABLE TO ADD TO 03.dct";

TEST(Lexgrow, AListThatCannotBeAppendedToEndsTheRun) {
    e2e::ScratchDir dir;
    // Reads as an empty list, but is no file to append to.
    std::filesystem::create_symlink("/dev/null", dir.file("03.dct"));
    dir.write("text.txt", "the dog\n");
    const e2e::RunResult r = lexgrow(dir, {"text.txt"}, "yy");
    EXPECT_EQ(r.out, unableToAdd);
    EXPECT_EQ(r.status, 1);
}

TEST(Lexgrow, AReadOnlyListIsLeftAsItWas) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "a read-only file does not stop root";
    }
    e2e::ScratchDir dir;
    dir.write("03.dct", "DOG\r\n");
    std::filesystem::permissions(dir.file("03.dct"), std::filesystem::perms::owner_read);
    dir.write("text.txt", "the dog\n");
    const e2e::RunResult r = lexgrow(dir, {"text.txt"}, "yy");
    EXPECT_EQ(r.out, unableToAdd);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(dir.read("03.dct"), "DOG\r\n");
}

TEST(Lexgrow, AnAppendCutShortIsUndone) {
    // The limit lets two bytes of the new line through.
    for (const std::string& list : {std::string("DOG\r\n"), std::string("DOG\r\n\x1a")}) {
        SCOPED_TRACE(list.size());
        e2e::ScratchDir dir;
        dir.write("03.dct", list);
        dir.write("text.txt", "the dog\n");
        const rlim_t limit = list.back() == '\x1a' ? list.size() + 1 : list.size() + 2;
        e2e::RunResult r;
        {
            const e2e::FileSizeLimit cap(limit);
            r = lexgrow(dir, {"text.txt"}, "yy");
        }
        EXPECT_EQ(r.out, unableToAdd);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(dir.read("03.dct"), list);
    }
}

} // namespace
