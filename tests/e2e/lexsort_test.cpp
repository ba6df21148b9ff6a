// lexsort through pipes: the sorted list and its backup byte for byte, the stage messages in
// their order, every refusal with nothing lost.
#include "tests/e2e/support/file_size_limit.h"
#include "tests/e2e/support/run_program.h"
#include "tests/e2e/support/small_file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Lines = std::vector<std::string>;

// The form in which lexsort writes a list: the last line has its line end too, an empty line is a
// bare "\r\n", and no lines give an empty file.
std::string crlf(const Lines& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

// std::string compares as unsigned bytes: the order of the C locale's sort.
Lines byteOrder(Lines lines) {
    // lines is a copy, so callers keep the unsorted order that they compare the backup with.
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Reads a starter list as it is on disk and takes off the CR, so that words can be added or
// shuffled before crlf() puts the line ends back. A list that cannot be opened gives no words.
Lines bundledWords(const std::string& list) {
    std::ifstream file(e2e::sourcePath("dictionary/words/" + list), std::ios::binary);
    Lines words;
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        words.push_back(line);
    }
    return words;
}

// The seed is fixed, so a failing run can be repeated with the same order of lines.
Lines shuffled(Lines lines, unsigned seed) {
    std::mt19937 random(seed);
    std::shuffle(lines.begin(), lines.end(), random);
    return lines;
}

// The sort program of the system, found on PATH; empty when there is none.
std::string systemSort() {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path == nullptr ? "" : path);
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const std::string candidate = dir + "/sort";
        // An empty entry in PATH is passed over, because "/sort" would be looked for in the root
        // directory. The first directory with an executable sort wins, as in a shell.
        if (!dir.empty() && ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return "";
}

// The full output of a successful sort of 05. The line about erasing appears when a backup was
// there before the run, and it comes after the saving: the old backup is given up once the sorted
// copy exists.
std::string run05Messages(bool withBackup, int count) {
    return "\nReading file 05.DCT\n\nSorting " + std::to_string(count) +
           " items\n\nSaving as file 05.SRT\n" + (withBackup ? "\nErasing 05.BAK" : "") +
           "\nRenaming 05.DCT to 05.BAK\nRenaming 05.SRT to 05.DCT\nDone ... not too bad, eh?\n\n";
}

e2e::RunResult lexsort(const e2e::ScratchDir& dir, const std::vector<std::string>& args) {
    return e2e::runProgram(e2e::programPath("lexsort"), args, dir.path());
}

TEST(Lexsort, SortsByUnsignedBytesKeepingTheListsNameAndABackup) {
    e2e::ScratchDir dir;
    const Lines words = bundledWords("05.dct");
    // Part of the starter list is enough here. The special lines are put in after it and then
    // shuffled among the words, so none of them starts out in its sorted place.
    Lines lines(words.begin(), words.begin() + 400);
    // An empty line, a duplicate, small letters, a byte above 127, a shorter line.
    lines.insert(lines.end(), {"", lines[7], "apple", "\xC9TAGE", "ZZZ", "A"});
    lines = shuffled(lines, 5);
    // The last line has no line end; it gets one in the sorted list.
    std::string original = crlf(lines);
    // Takes away the final CR and LF. The backup must keep this missing line end, while the sorted
    // list must not.
    original.resize(original.size() - 2);
    dir.write("05.dct", original);

    const e2e::RunResult r = lexsort(dir, {"05"});
    EXPECT_EQ(r.out, run05Messages(false, static_cast<int>(lines.size())));
    EXPECT_EQ(r.status, 0);
    const Lines expected = byteOrder(lines);
    const std::string sorted = dir.read("05.dct");
    EXPECT_EQ(sorted, crlf(expected));
    // The empty line first, the byte above 127 last, small letters after the capitals.
    EXPECT_EQ(sorted.substr(0, 2), "\r\n");
    // The last line is 7 bytes long: the byte C9, four letters, CR and LF. In a comparison of
    // signed characters C9 would be negative and would come first.
    EXPECT_EQ(sorted.substr(sorted.size() - 7), "\xC9TAGE\r\n");
    // Z is 5A and a is 61, so capitals come before small letters. An order that ignores case would
    // turn these two round.
    EXPECT_LT(sorted.find("ZZZ\r\n"), sorted.find("apple\r\n"));
    EXPECT_EQ(dir.read("05.BAK"), original);
    EXPECT_EQ(dir.names(), (std::set<std::string>{"05.dct", "05.BAK"}));

    const std::string sort = systemSort();
    // A second opinion from a program that shares no code with this test. It is left out where no
    // sort is found.
    if (!sort.empty()) {
        e2e::ScratchDir other;
        // sort takes LF as the line end and would count a CR as part of the line, so it gets plain
        // lines, and the CRs are removed from our list before the comparison.
        std::string plain;
        for (const auto& line : lines) {
            plain += line + "\n";
        }
        const e2e::RunResult sorted = e2e::runProgram(sort, {}, other.path(), plain);
        std::string ours = dir.read("05.dct");
        ours.erase(std::remove(ours.begin(), ours.end(), '\r'), ours.end());
        EXPECT_EQ(ours, sorted.out) << "against " << sort;
    }
}

TEST(Lexsort, ASecondRunErasesTheOldBackupWhateverItsCase) {
    e2e::ScratchDir dir;
    const Lines lines = shuffled(bundledWords("04.dct"), 4);
    // The words of the four-letter list are used under the name 05, since lexsort does not tie the
    // length of a line to the name of its list.
    dir.write("05.dct", crlf(lines));
    // Stored in small letters although the messages speak of 05.BAK. It must be erased and not
    // left beside the new backup, which the check of the names would show.
    dir.write("05.bak", "OLD\r\n");
    const e2e::RunResult first = lexsort(dir, {"05"});
    EXPECT_EQ(first.out, run05Messages(true, static_cast<int>(lines.size())));
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(dir.names(), (std::set<std::string>{"05.dct", "05.BAK"}));
    EXPECT_EQ(dir.read("05.BAK"), crlf(lines));

    // The list is sorted by now, so this run makes a backup of the sorted list, and both files end
    // up the same. The shuffled original is gone after it.
    const e2e::RunResult second = lexsort(dir, {"05"});
    EXPECT_EQ(second.out, run05Messages(true, static_cast<int>(lines.size())));
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(dir.read("05.dct"), crlf(byteOrder(lines)));
    EXPECT_EQ(dir.read("05.BAK"), crlf(byteOrder(lines)));
}

// One row of the limits test. A status other than 0 also says that the list must be unchanged and
// that no other file may have appeared.
struct ListCase {
    const char* what;
    std::string list;
    std::string out;
    int status;
};

TEST(Lexsort, ListsAtAndBeyondTheTableLimits) {
    const std::string head = "\nReading file 05.DCT\n";
    const std::string line18 = "ABCDEFGHIJKLMNOPQR\r\n";
    std::string lines1500;
    // Counts down, so the list starts in exactly the reverse order. W11499 to W10000 have five
    // digits each, which makes byte order and number order the same.
    for (int i = 1499; i >= 0; --i) {
        lines1500.append("W").append(std::to_string(10000 + i)).append("\r\n");
    }
    // The table holds a million lines; the empty ones sort to themselves.
    constexpr int tableEntries = 1'000'000;
    std::string fullTable;
    for (int i = 0; i < tableEntries; ++i) {
        fullTable += "\r\n";
    }
    // The limits are tried from both sides: a million lines are sorted and one more is refused, 18
    // characters pass and 19 are refused. The refusal names the line, counted from 1. The last row
    // has its long line at the end of the file without a line end, where a check made at line ends
    // alone would miss it.
    const ListCase cases[] = {
        {"1500 lines", lines1500, run05Messages(false, 1500), 0},
        {"1501 lines: a starter list with a word added", lines1500 + "ZZZZZ\r\n",
         run05Messages(false, 1501), 0},
        {"as many lines as the table holds", fullTable, run05Messages(false, tableEntries), 0},
        {"one line more", fullTable + "ZZZZZ\r\n",
         head + "\nFile exceeds 1000000 entries ... aborting process.", 1},
        {"empty", "", run05Messages(false, 0), 0},
        {"18 characters", line18 + "AB\n", run05Messages(false, 2), 0},
        {"19 characters", "AB\r\nCD\r\nABCDEFGHIJKLMNOPQRS\r\n",
         head + "\nLine 3 of 05.DCT is longer than 18 characters ... aborting process.", 1},
        {"19 characters at the end", "AB\r\n" + line18.substr(0, 18) + "S",
         head + "\nLine 2 of 05.DCT is longer than 18 characters ... aborting process.", 1},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::ScratchDir dir;
        dir.write("05.dct", c.list);
        const e2e::RunResult r = lexsort(dir, {"05"});
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.status, c.status);
        // A refused list must be left as it was, with no copy or backup beside it. There is
        // nothing sorted to compare.
        if (c.status != 0) {
            EXPECT_EQ(dir.names(), std::set<std::string>{"05.dct"});
            EXPECT_EQ(dir.read("05.dct"), c.list);
            continue;
        }
        // Splits the list afresh to work out the expected order. getline gives no empty line after
        // the last LF, which matches the count of items in the messages.
        std::istringstream in(c.list);
        Lines lines;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            lines.push_back(line);
        }
        EXPECT_EQ(dir.read("05.dct"), crlf(byteOrder(lines)));
        EXPECT_EQ(dir.read("05.BAK"), c.list);
    }
}

// Words added by lexgrow, then the list sorted: a full starter list grown by two words, and
// a list whose only line ends in a lone CR, which gains a line and no empty one.
TEST(Lexsort, AListGrownByLexgrowIsSorted) {
    const Lines starter = bundledWords("05.dct");
    // The expected list is built apart from lexgrow: the starter words and the two new ones,
    // sorted below.
    Lines grownStarter = starter;
    grownStarter.insert(grownStarter.end(), {"ZZZZY", "QQQQX"});
    // The new words have five letters, so lexgrow puts them into 05.dct. The starter list grows
    // from 1500 to 1502 lines. In the second row QUART must follow the CR directly: with an extra
    // line end before it, lexsort would count 3 items and not 2.
    const struct {
        const char* what;
        std::string list;
        std::string text;
        std::string listAfterSort;
        int items;
    } cases[] = {
        {"a full starter list", crlf(starter), "zzzzy qqqqx\n", crlf(byteOrder(grownStarter)),
         1502},
        {"a lone CR", "THREE\r", "quart\n", "QUART\r\nTHREE\r\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::ScratchDir dir;
        dir.write("05.dct", c.list);
        dir.write("text.txt", c.text);
        // One y for each new word. The second row has a single offer and leaves the other y
        // unused.
        const e2e::RunResult grown =
            e2e::runProgram(e2e::programPath("lexgrow"), {"text.txt"}, dir.path(), "yy");
        EXPECT_EQ(grown.status, 0) << grown.out;
        const e2e::RunResult sorted = lexsort(dir, {"05"});
        EXPECT_EQ(sorted.out, run05Messages(false, c.items));
        EXPECT_EQ(sorted.status, 0);
        EXPECT_EQ(dir.read("05.dct"), c.listAfterSort);
    }
}

struct NameCase {
    std::vector<std::string> args;
    std::string out;
    int status;
};

TEST(Lexsort, NamesAndArgumentsThatAreRefused) {
    // The limit is 8 characters for what is typed. "05.DCT" has 6 and passes, but gets the
    // extension a second time and is not found. "ABCDEFGH.DCT" has 12 and is refused for its
    // length before anything is looked for.
    const NameCase cases[] = {
        {{}, "Please supply source filename without DCT extension.", 1},
        {{"abcdefgh", "abcdefgh"}, "Too many filenames", 1},
        {{"abcdefghi"}, "\nFilename abcdefghi too long", 1},
        {{"ABCDEFGH.DCT"}, "\nFilename ABCDEFGH.DCT too long", 1},
        {{"05.DCT"}, "File 05.DCT.DCT not exist", 1},
        {{"07"}, "File 07.DCT not exist", 1},
        {{"sub"}, "File sub.DCT cannot be read (Is a directory)", 1},
        {{"fifo"}, "File fifo.DCT cannot be read (not a regular file)", 1},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.out);
        e2e::ScratchDir dir;
        dir.write("abcdefgh.dct", "ZZ\r\nAA\r\n");
        // This file exists so that the nine-letter name is refused for its length and not because
        // there is no such list.
        dir.write("abcdefghi.DCT", "ZZ\r\nAA\r\n");
        dir.write("05.dct", "ZZ\r\nAA\r\n");
        std::filesystem::create_directory(dir.file("sub.dct"));
        // Opening a FIFO for reading waits until somebody writes to it. The expected message shows
        // that lexsort notices the kind of file and does not hang.
        ASSERT_EQ(::mkfifo(dir.file("fifo.dct").c_str(), 0600), 0);
        // Taken after the setup and compared after the run, so a refusal that leaves any file
        // behind is seen.
        const std::set<std::string> before = dir.names();
        const e2e::RunResult r = lexsort(dir, c.args);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(dir.names(), before);
        EXPECT_EQ(dir.read("05.dct"), "ZZ\r\nAA\r\n");
        EXPECT_EQ(dir.read("abcdefghi.DCT"), "ZZ\r\nAA\r\n");
    }
}

TEST(Lexsort, AnEightCharacterNameIsSortedUnderItsOwnName) {
    e2e::ScratchDir dir;
    // Eight letters are the longest name allowed. The stored spelling differs from the typed one:
    // the messages and the new backup use what was typed, while the sorted list keeps
    // Abcdefgh.dct.
    dir.write("Abcdefgh.dct", "ZZ\r\nAA\r\n");
    const e2e::RunResult r = lexsort(dir, {"abcdefgh"});
    EXPECT_EQ(r.out, "\nReading file abcdefgh.DCT\n\nSorting 2 items\n\nSaving as file "
                     "abcdefgh.SRT\n\nRenaming abcdefgh.DCT to abcdefgh.BAK\nRenaming "
                     "abcdefgh.SRT to abcdefgh.DCT\nDone ... not too bad, eh?\n\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(dir.names(), (std::set<std::string>{"Abcdefgh.dct", "abcdefgh.BAK"}));
    EXPECT_EQ(dir.read("Abcdefgh.dct"), "AA\r\nZZ\r\n");
}

TEST(Lexsort, ALeftOverSortedCopyStopsTheRunBeforeReading) {
    e2e::ScratchDir dir;
    dir.write("05.dct", "ZZ\r\nAA\r\n");
    // The copy is stored in small letters and still stops the run. It could be the rest of an
    // interrupted sort, so lexsort leaves it to the user and neither overwrites nor removes it.
    dir.write("05.srt", "partial");
    const e2e::RunResult r = lexsort(dir, {"05"});
    EXPECT_EQ(r.out, "File 05.SRT already exists\n05.SRT is left from an interrupted sort and "
                     "05.DCT is unchanged: remove 05.SRT, then sort again.");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(dir.names(), (std::set<std::string>{"05.dct", "05.srt"}));
    EXPECT_EQ(dir.read("05.dct"), "ZZ\r\nAA\r\n");
    EXPECT_EQ(dir.read("05.srt"), "partial");
}

// A sorted copy that cannot be written: the run ends with "Unable to write", NAME.SRT is
// gone (or as it was) and the list is left exactly as it was.
struct UnwritableCase {
    const char* what;
    // Besides the length of the list, this picks out the row for the file-size limit: the loop
    // below sets the limit for the row with 1000 entries.
    int entries;
    // Prepares the ground in dir; returns the directory to run in, or "" to skip the row.
    std::function<std::string(const e2e::ScratchDir& dir, const std::string& list)> prepare;
    // The names expected in the directory that prepare returned, which for the small file system
    // is not the scratch directory itself.
    std::set<std::string> namesAfter;
};

// W30000, W29999 and so on, in reverse order and 8 bytes a line with the line end. 1000 entries
// make 8000 bytes, so half of that as a limit cuts the copy in the middle.
std::string numberedList(int entries) {
    std::string list;
    for (int i = 0; i < entries; ++i) {
        list.append("W").append(std::to_string(30000 - i)).append("\r\n");
    }
    return list;
}

TEST(Lexsort, ASortedCopyThatCannotBeWrittenLeavesTheListAsItWas) {
    // Declared outside the loop because the file system must stay mounted after prepare returns,
    // through the run and the checks.
    std::unique_ptr<e2e::SmallFileSystem> small;
    const UnwritableCase cases[] = {
        {"a link to nowhere in the copy's name",
         2,
         [](const e2e::ScratchDir& dir, const std::string& list) {
             dir.write("05.dct", list);
             // The target's directory does not exist, so the name is taken although there is no
             // file behind it. The run gets as far as saving and fails there, and the link must
             // still be in place afterwards.
             std::filesystem::create_symlink("missing/05.SRT", dir.file("05.SRT"));
             return dir.path();
         },
         {"05.dct", "05.SRT"}},
        {"a copy cut short by the file-size limit",
         1000,
         [](const e2e::ScratchDir& dir, const std::string& list) {
             dir.write("05.dct", list);
             return dir.path();
         },
         {"05.dct"}},
        {"a read-only directory",
         2,
         [](const e2e::ScratchDir& dir, const std::string& list) {
             dir.write("05.dct", list);
             if (::geteuid() == 0) {
                 return std::string(); // a read-only directory does not stop root
             }
             // Reading and entering the directory stay allowed, so the list is found and read.
             // Without the right to write, no new file can be created beside it.
             std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::owner_exec);
             return dir.path();
         },
         {"05.dct"}},
        {"a full file system",
         1500,
         [&small](const e2e::ScratchDir& dir, const std::string& list) {
             small = std::make_unique<e2e::SmallFileSystem>(dir.file("small"));
             if (!small->mounted()) {
                 return std::string(); // mounting needs root
             }
             const std::string at = small->path();
             // The stream is a temporary, closed at the end of this statement, so the list is on
             // the file system before the filler takes up the rest.
             std::ofstream(at + "/05.dct", std::ios::binary) << list;
             std::ofstream filler(at + "/filler", std::ios::binary);
             const std::string block(4096, 'f');
             // Flushing after each block makes a full file system show in good() straight away.
             // The bound of 64 blocks, 262,144 bytes, keeps the loop finite.
             for (int k = 0; k < 64 && filler.good(); ++k) {
                 filler << block;
                 filler.flush();
             }
             return at;
         },
         {"05.dct", "filler"}},
    };
    for (const UnwritableCase& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::ScratchDir dir;
        const std::string list = numberedList(c.entries);
        const std::string at = c.prepare(dir, list);
        if (at.empty()) {
            std::cout << "[ skipped  ] " << c.what << " (needs other rights)\n";
            continue;
        }
        e2e::RunResult r;
        {
            // Half the size of the list for the one row that needs it and no limit for the others.
            // The block ends the limit before the checks.
            const e2e::FileSizeLimit limit(c.entries == 1000 ? list.size() / 2 : RLIM_INFINITY);
            r = e2e::runProgram(e2e::programPath("lexsort"), {"05"}, at);
        }
        // Gives back the rights that the read-only row took away, so that the scratch directory
        // can be emptied and removed. For the other rows it is harmless.
        std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
        EXPECT_EQ(r.out, "\nReading file 05.DCT\n\nSorting " + std::to_string(c.entries) +
                             " items\n\nSaving as file 05.SRT\n\nUnable to write 05.SRT");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(e2e::namesIn(at), c.namesAfter);
        EXPECT_EQ(e2e::readFile(at + "/05.dct"), list);
        // Lets go of the small file system while dir, which holds its mount point, still exists.
        // The next row starts without one.
        small.reset();
    }
}

TEST(Lexsort, AFailedRenameEndsTheRunInTheStateReached) {
    e2e::ScratchDir dir;
    dir.write("05.dct", "ZZ\r\nAA\r\n");
    // A directory with something in it can be neither erased like an old backup nor replaced by
    // renaming a file onto it. So no line about erasing is printed, and the first of the two
    // renames fails.
    std::filesystem::create_directories(dir.file("05.BAK/inside"));
    const e2e::RunResult r = lexsort(dir, {"05"});
    EXPECT_EQ(r.out, "\nReading file 05.DCT\n\nSorting 2 items\n\nSaving as file 05.SRT\n"
                     "\nRenaming 05.DCT to 05.BAK\nUnable to rename 05.DCT");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(dir.names(), (std::set<std::string>{"05.dct", "05.SRT", "05.BAK"}));
    EXPECT_EQ(dir.read("05.dct"), "ZZ\r\nAA\r\n");
    // The sorted copy is complete and is kept, and the list still has its own name, so nothing is
    // lost. The next run would stop at this 05.SRT until it is removed.
    EXPECT_EQ(dir.read("05.SRT"), "AA\r\nZZ\r\n");
}

} // namespace

namespace {

TEST(Lexsort, AListWithDataAfterACtrlZIsRefusedBeforeAnythingIsWritten) {
    // What counts is whether anything follows the first byte 26. Even a line end or a second byte
    // 26 is enough for a refusal. Sorting the first list would silently drop KIWI and LOST, which
    // stand behind the mark.
    struct {
        const char* what;
        std::string list;
        bool refused;
    } cases[] = {
        {"words after a Ctrl-Z", "PEAR\r\nAPPLE\r\n\x1aKIWI\r\nLOST\r\n", true},
        {"a line end after a Ctrl-Z", "PEAR\r\n\x1a\r\n", true},
        {"two Ctrl-Z at the end", "PEAR\r\nAPPLE\r\n\x1a\x1a", true},
        {"one Ctrl-Z as the very last byte", "PEAR\r\nAPPLE\r\n\x1a", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::ScratchDir dir;
        dir.write("CZMID.dct", c.list);
        // An old backup is put there to show that the refusal comes before it is erased.
        dir.write("CZMID.BAK", "OLD\r\n");
        const e2e::RunResult r = lexsort(dir, {"CZMID"});
        if (!c.refused) {
            EXPECT_EQ(r.status, 0) << r.out;
            // The closing byte 26 is not part of any line and is not written to the sorted list.
            EXPECT_EQ(dir.read("CZMID.dct"), "APPLE\r\nPEAR\r\n");
            continue;
        }
        EXPECT_EQ(r.out, "\nReading file CZMID.DCT\n\nFile CZMID.DCT holds data after a Ctrl-Z "
                         "(byte 26), which ends the list ... aborting process.");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(dir.names(), (std::set<std::string>{"CZMID.dct", "CZMID.BAK"}));
        EXPECT_EQ(dir.read("CZMID.dct"), c.list);
        EXPECT_EQ(dir.read("CZMID.BAK"), "OLD\r\n");
    }
}

TEST(Lexsort, LoneCrLineEndsAreLinesLikeTheOthers) {
    e2e::ScratchDir dir;
    // Three kinds of line end in one list. The CR and LF after ZEBRA count as one end; taken as
    // two they would give an empty line and 6 items. The sorted list has CR and LF throughout.
    dir.write("07.dct", "HEALTHY\rAB\rDEMANDS\nZEBRA\r\nABC\r");
    const e2e::RunResult r = lexsort(dir, {"07"});
    EXPECT_NE(r.out.find("\nSorting 5 items\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(dir.read("07.dct"), "AB\r\nABC\r\nDEMANDS\r\nHEALTHY\r\nZEBRA\r\n");
}

TEST(Lexsort, ALinkStaysALinkAndTheListItLeadsToIsSorted) {
    e2e::ScratchDir dir;
    std::filesystem::create_directory(dir.file("real"));
    dir.write("real/words.txt", "PEAR\r\nAPPLE\r\n");
    // Read and write for the owner alone, which is stricter than what a new file usually gets.
    // Both files are compared with these bits at the end.
    std::filesystem::permissions(dir.file("real/words.txt"),
                                 std::filesystem::perms::owner_read |
                                     std::filesystem::perms::owner_write);
    std::filesystem::create_symlink("real/words.txt", dir.file("LINK.dct"));
    const e2e::RunResult r = lexsort(dir, {"LINK"});
    EXPECT_EQ(r.out, "\nReading file LINK.DCT\n\nSorting 2 items\n\nSaving as file LINK.SRT\n"
                     "\nRenaming LINK.DCT to LINK.BAK\nRenaming LINK.SRT to LINK.DCT\nDone ... "
                     "not too bad, eh?\n\n");
    EXPECT_EQ(r.status, 0);
    // Renaming a sorted copy onto LINK.dct itself would put a plain file in place of the link and
    // leave real/words.txt unsorted, though the messages speak of renaming the LINK names.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("LINK.dct")));
    EXPECT_EQ(std::filesystem::read_symlink(dir.file("LINK.dct")), "real/words.txt");
    EXPECT_EQ(dir.read("real/words.txt"), "APPLE\r\nPEAR\r\n");
    EXPECT_EQ(dir.read("LINK.BAK"), "PEAR\r\nAPPLE\r\n");
    // The backup must be a file with the old bytes. As a link to real/words.txt it would show the
    // sorted list, and the old order would be lost.
    EXPECT_FALSE(std::filesystem::is_symlink(dir.file("LINK.BAK")));
    EXPECT_EQ(dir.names(), (std::set<std::string>{"real", "LINK.dct", "LINK.BAK"}));
    for (const char* name : {"real/words.txt", "LINK.BAK"}) {
        EXPECT_EQ(std::filesystem::status(dir.file(name)).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << name;
    }
}

TEST(Lexsort, TheSortedListKeepsThePermissionBits) {
    // The second mode is 664. A common umask of 022 takes the group's right to write away from a
    // new file, so this row fails if the sorted copy just keeps the bits it was created with.
    for (const auto mode :
         {std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
          std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
              std::filesystem::perms::group_read | std::filesystem::perms::group_write |
              std::filesystem::perms::others_read}) {
        e2e::ScratchDir dir;
        dir.write("05.dct", "PEAR\r\nAPPLE\r\n");
        std::filesystem::permissions(dir.file("05.dct"), mode);
        const e2e::RunResult r = lexsort(dir, {"05"});
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(dir.read("05.dct"), "APPLE\r\nPEAR\r\n");
        EXPECT_EQ(std::filesystem::status(dir.file("05.dct")).permissions(), mode);
        EXPECT_EQ(std::filesystem::status(dir.file("05.BAK")).permissions(), mode);
    }
}

// With 03.dct and 03.DCT side by side, each tool takes the name spelled exactly as it asks
// for it: lexsort sorts 03.DCT, and lexgrow reads and grows 03.dct.
TEST(Lexsort, NamesThatDifferOnlyInCaseGiveEachToolTheSpellingItAsks) {
    e2e::ScratchDir dir;
    dir.write("03.dct", "ZOO\r\nCAT\r\n");
    // Needs a file system that tells the two spellings apart; otherwise this write would replace
    // the list above.
    dir.write("03.DCT", "THE\r\nAND\r\n");
    dir.write("text.txt", "cat and dog\n");
    const e2e::RunResult sorted = lexsort(dir, {"03"});
    EXPECT_EQ(sorted.status, 0) << sorted.out;
    EXPECT_EQ(dir.read("03.DCT"), "AND\r\nTHE\r\n");
    // lexsort asks for the extension in capitals, so the list in small letters keeps its unsorted
    // order.
    EXPECT_EQ(dir.read("03.dct"), "ZOO\r\nCAT\r\n");
    const e2e::RunResult grown =
        e2e::runProgram(e2e::programPath("lexgrow"), {"text.txt"}, dir.path(), "yy");
    // CAT is in 03.dct. AND is in 03.DCT alone, so the offer proves that lexgrow did not look
    // there. DOG is in neither.
    EXPECT_EQ(grown.out,
              "\nCAT   ... already there.\nAND   .... Not in dictionary.  Add it y/n?\a      "
              "ADDED TO 03.dct\nDOG   .... Not in dictionary.  Add it y/n?\a      ADDED TO 03.dct");
    // New words go to the end in the order in which they were accepted, without sorting.
    EXPECT_EQ(dir.read("03.dct"), "ZOO\r\nCAT\r\nAND\r\nDOG\r\n");
    EXPECT_EQ(dir.read("03.DCT"), "AND\r\nTHE\r\n");
}

} // namespace
