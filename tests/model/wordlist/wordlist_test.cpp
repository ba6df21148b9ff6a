// The word lists: their names, reading entries from well-formed and malformed lists, and
// appending words.
#include "model/wordlist/wordlist.h"

#include "tests/support/temp_file.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using testing_support::TempDir;
using testing_support::WorkingDirectory;

// Every entry that readWordEntry gives for a list of the given bytes and word length.
std::vector<std::string> entriesOf(const std::string& bytes, int length) {
    TempDir dir;
    const std::string path = dir.write("list.dct", bytes);
    platform::DosFile list;
    EXPECT_TRUE(platform::dosOpenRead(list, path.c_str()));
    std::vector<std::string> entries;
    char entry[40];
    // The cap of 100 ends the loop even if readWordEntry never reports the end of the list. The
    // longest result expected below has six entries, so the cap cannot cut a correct one short.
    while (entries.size() < 100 && model::readWordEntry(list, length, entry)) {
        entries.emplace_back(entry);
    }
    platform::dosClose(list);
    return entries;
}

// Lists exist for lengths 2 to 18. The lengths just outside, 1 and 19, give a null pointer instead
// of a name, so a caller has to check before opening.
TEST(WordListName, TwoDigitsAndDctForEveryLength) {
    EXPECT_STREQ(model::wordListName(2), "02.dct");
    EXPECT_STREQ(model::wordListName(9), "09.dct");
    EXPECT_STREQ(model::wordListName(10), "10.dct");
    EXPECT_STREQ(model::wordListName(18), "18.dct");
    EXPECT_EQ(model::wordListName(1), nullptr);
    EXPECT_EQ(model::wordListName(19), nullptr);
}

// In the expected entries a piece that a line end cut short carries a final "\n", while a piece of
// the full length has none. With length 3, "ABCD\r\n" gives "ABC", then "D\n": D is not white
// space, so it is kept for the next piece. "ABC   \r\n" gives "ABC" and "  \n", because just one
// of the three blanks is passed over after the full piece.
struct EntryCase {
    const char* what;
    std::string bytes;
    int length;
    std::vector<std::string> entries;
};

TEST(ReadWordEntry, WellFormedAndMalformedLists) {
    const std::vector<EntryCase> cases = {
        {"CR LF lines", "ABC\r\nDEF\r\n", 3, {"ABC", "DEF"}},
        {"LF-only lines", "ABC\nDEF\n", 3, {"ABC", "DEF"}},
        {"last line without a line end", "ABC\r\nDEF", 3, {"ABC", "DEF"}},
        {"empty list", "", 3, {}},
        {"long line", "ABCD\r\nEFG\r\n", 3, {"ABC", "D\n", "EFG"}},
        {"line of more than twice the length",
         "ABCDEFG\r\nHIJ\r\n",
         3,
         {"ABC", "DEF", "G\n", "HIJ"}},
        {"short line", "AB\r\nCDE\r\n", 3, {"AB\n", "CDE"}},
        {"blank line", "ABC\r\n\r\nDEF\r\n", 3, {"ABC", "\n", "DEF"}},
        {"trailing spaces", "ABC   \r\nDEF\r\n", 3, {"ABC", "  \n", "DEF"}},
        {"lower and mixed case", "abc\r\nEvE\r\n", 3, {"abc", "EvE"}},
        {"Ctrl-Z inside",
         "ABC\r\n\x1a"
         "DEF\r\n",
         3,
         {"ABC"}},
        {"lone CR ends a line", "AB\rC\r\n", 3, {"AB\n", "C\n"}},
        {"lone CR line ends with lines of other lengths",
         "DEMANDS\rAB\rHEALTHY\rABCDEFGHI\rRESTING\r",
         7,
         {"DEMANDS", "AB\n", "HEALTHY", "ABCDEFG", "HI\n", "RESTING"}},
        {"CR LF, LF and lone CR mixed",
         "ABC\r\nDE\nFGH\rIJ\r\n",
         3,
         {"ABC", "DE\n", "FGH", "IJ\n"}},
        {"eighteen letters", "ABCDEFGHIJKLMNOPQR\r\n", 18, {"ABCDEFGHIJKLMNOPQR"}},
    };
    for (const EntryCase& c : cases) {
        EXPECT_EQ(entriesOf(c.bytes, c.length), c.entries) << c.what;
    }
}

// Had the look taken the X, the body read would give "Y\n" instead of "XY". The second look is
// false because reading XY also took its CR LF; left behind, that would count as a blank entry.
TEST(ReadWordEntry, StepOneLooksWithoutTaking) {
    TempDir dir;
    const std::string path = dir.write("list.dct", "XY\r\n");
    platform::DosFile list;
    ASSERT_TRUE(platform::dosOpenRead(list, path.c_str()));
    EXPECT_TRUE(model::wordListHasEntry(list));
    char entry[40];
    model::readWordEntryBody(list, 2, entry);
    EXPECT_STREQ(entry, "XY");
    EXPECT_FALSE(model::wordListHasEntry(list));
    platform::dosClose(list);
}

TEST(WordListFiles, NameFoundWhateverItsCase) {
    TempDir dir;
    // Declared after dir, so it is destroyed first. The bare list name is looked up in this
    // directory.
    WorkingDirectory here(dir.path());
    dir.write("05.DCT", "HOUSE\r\n");
    platform::DosFile list;
    ASSERT_TRUE(platform::dosOpenRead(list, model::wordListName(5)));
    char entry[40];
    ASSERT_TRUE(model::readWordEntry(list, 5, entry));
    EXPECT_STREQ(entry, "HOUSE");
    platform::dosClose(list);
}

struct AppendCase {
    const char* what;
    std::string before;
    std::string after;
};

// An existing LF or lone CR stays as it is, a missing line end is supplied as CR LF, and a final
// Ctrl-Z is dropped, since a word written behind it would never be read. So "ABC\x1a" becomes
// "ABC\r\nDEF\r\n".
TEST(AppendWord, AddsOneCrLfLine) {
    const std::vector<AppendCase> cases = {
        {"plain list", "ABC\r\n", "ABC\r\nDEF\r\n"},
        {"empty list", "", "DEF\r\n"},
        {"list ending in Ctrl-Z", "ABC\r\n\x1a", "ABC\r\nDEF\r\n"},
        {"last line without its line end", "ABC", "ABC\r\nDEF\r\n"},
        {"LF-only list", "ABC\n", "ABC\nDEF\r\n"},
        {"lone-CR list", "ABC\r", "ABC\rDEF\r\n"},
        {"lone CR before a final Ctrl-Z", "ABC\r\x1a", "ABC\rDEF\r\n"},
        {"last line without its line end before a final Ctrl-Z", "ABC\x1a", "ABC\r\nDEF\r\n"},
    };
    for (const AppendCase& c : cases) {
        TempDir dir;
        WorkingDirectory here(dir.path());
        dir.write("03.dct", c.before);
        EXPECT_TRUE(model::appendWord("03.dct", "DEF")) << c.what;
        EXPECT_EQ(dir.read("03.dct"), c.after) << c.what;
    }
}

TEST(AppendWord, WritesIntoTheListOfAnyCase) {
    TempDir dir;
    WorkingDirectory here(dir.path());
    dir.write("03.DCT", "ABC\r\n");
    EXPECT_TRUE(model::appendWord(model::wordListName(3), "DEF"));
    EXPECT_EQ(dir.read("03.DCT"), "ABC\r\nDEF\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("03.dct")));
}

TEST(AppendWord, ListThatCannotBeWrittenGivesFalse) {
    TempDir dir;
    WorkingDirectory here(dir.path());
    // A directory under the list's name cannot be opened for writing, not even by the superuser,
    // so this case needs no child process.
    std::filesystem::create_directory(dir.file("04.dct"));
    EXPECT_FALSE(model::appendWord("04.dct", "WORD"));
}

// appendWord's answer for a list, run in a child that gives up the superuser's rights first
// (they would override the file's permissions).
bool appendAsOrdinaryUser(const char* listName, const char* word) {
    // Giving up the rights cannot be undone within a process, so a child does it and the test
    // process keeps its own.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first: once the user is no longer the superuser, setgid would be refused.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(2);
        }
        ::_exit(model::appendWord(listName, word) ? 1 : 0);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    // Exit status 2 would otherwise pass for a false answer, which the read-only test expects.
    EXPECT_NE(WEXITSTATUS(status), 2) << "cannot give up the superuser's rights";
    return WEXITSTATUS(status) == 1;
}

TEST(AppendWord, ReadOnlyListGivesFalseAndStaysAsItWas) {
    TempDir dir;
    WorkingDirectory here(dir.path());
    dir.write("03.dct", "ABC\r\n");
    // The child may run as another user, who needs search permission on the directory to reach the
    // list at all.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod("03.dct", 0444), 0);
    EXPECT_FALSE(appendAsOrdinaryUser("03.dct", "DEF"));
    EXPECT_EQ(dir.read("03.dct"), "ABC\r\n");
    // The same call now succeeds, which shows that the earlier false came from the file's
    // permissions. Write permission is given to others too, as the child need not own the file.
    ASSERT_EQ(::chmod("03.dct", 0666), 0);
    EXPECT_TRUE(appendAsOrdinaryUser("03.dct", "DEF")) << "the child could not write at all";
    EXPECT_EQ(dir.read("03.dct"), "ABC\r\nDEF\r\n");
}

} // namespace
