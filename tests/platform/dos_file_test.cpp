// DOS text files: line ends, Ctrl-Z, push-back, appending and names of any case.
#include "platform/dos_file.h"
#include "tests/support/temp_file.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <string>
#include <sys/stat.h>

namespace {

using testing_support::TempDir;

// Checks DOS text files from both sides: TempDir puts exact bytes on disk and reads them back,
// while the DosFile calls translate between those bytes and the program's text. Most reading
// checks go through readAll, which opens a file, takes characters up to dosEnd and closes it.
// Writing tests open, write and close before they look at the disk, since the close completes the
// output and reports its failure. The rest covers how a name is matched to a file and how a failed
// open is explained.
std::string readAll(const std::string& path) {
    platform::DosFile file;
    EXPECT_TRUE(platform::dosOpenRead(file, path.c_str()));
    std::string text;
    // The character stays an int until it has been compared with dosEnd; narrowing it first could
    // make a data byte look like the end.
    for (int c = platform::dosGetc(file); c != platform::dosEnd; c = platform::dosGetc(file)) {
        text.push_back(static_cast<char>(c));
    }
    EXPECT_TRUE(platform::dosClose(file));
    return text;
}

TEST(DosFile, ReadingTurnsCrLfIntoLfAndStopsAtCtrlZ) {
    TempDir dir;
    // Only a CR directly before an LF is dropped: "A\r\r\nB" keeps its first CR, and a CR at the
    // end of the file stays. NUL is an ordinary character. The Ctrl-Z literal is split because \x
    // would otherwise take the C and D after it as more hex digits.
    struct {
        std::string bytes, expected;
    } cases[] = {
        {"AB\r\nCD\r\n", "AB\nCD\n"},
        {"AB\nCD", "AB\nCD"},
        {"A\rB\r", "A\rB\r"},
        {"A\r\r\nB", "A\r\nB"},
        {"AB\x1A"
         "CD",
         "AB"},
        {"\x1A", ""},
        {"", ""},
        {std::string("A\0B", 3), std::string("A\0B", 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readAll(dir.write("t.txt", c.bytes)), c.expected);
    }
}

TEST(DosFile, CrLfSplitAcrossTheReadBufferIsOneNewline) {
    TempDir dir;
    // After 65535 letters the CR is byte 65536 and the LF comes next, so a buffer of 65536 bytes
    // ends between the two.
    std::string bytes(65535, 'x');
    bytes += "\r\nEND";
    const std::string text = readAll(dir.write("big.txt", bytes));
    // The letters, one newline and the three letters of END.
    EXPECT_EQ(text.size(), 65535u + 4u);
    EXPECT_EQ(text.substr(65535), "\nEND");
}

TEST(DosFile, OneCharacterOfPushBack) {
    TempDir dir;
    platform::DosFile file;
    ASSERT_TRUE(platform::dosOpenRead(file, dir.write("p.txt", "XY").c_str()));
    EXPECT_EQ(platform::dosGetc(file), 'X');
    platform::dosUngetc(file, 'X');
    EXPECT_EQ(platform::dosGetc(file), 'X');
    EXPECT_EQ(platform::dosGetc(file), 'Y');
    EXPECT_EQ(platform::dosGetc(file), platform::dosEnd);
    platform::dosClose(file);
}

TEST(DosFile, NamesAreFoundWhateverTheirCase) {
    TempDir dir;
    dir.write("05.DCT", "HELLO\r\n");
    EXPECT_EQ(readAll(dir.file("05.dct")), "HELLO\n");
    EXPECT_EQ(readAll(dir.file("05.Dct")), "HELLO\n");
    char found[4096];
    // The resolved name carries the spelling found on disk, not the one asked for.
    ASSERT_TRUE(platform::resolveDosName(dir.file("05.dct").c_str(), found, sizeof found));
    EXPECT_EQ(std::string(found), dir.file("05.DCT"));
    EXPECT_FALSE(platform::dosFileExists(dir.file("06.dct").c_str()));
}

TEST(DosFile, DirectoriesAndMissingFilesAreNotOpened) {
    TempDir dir;
    platform::DosFile file;
    // On Linux a directory can be opened for reading, so refusing it takes a check of its own.
    EXPECT_FALSE(platform::dosOpenRead(file, dir.path().c_str()));
    EXPECT_FALSE(platform::dosOpenRead(file, dir.file("nothing.txt").c_str()));
}

TEST(DosFile, AppendingWritesCrLfAndDropsAFinalCtrlZ) {
    TempDir dir;
    // Readers stop at Ctrl-Z, so text appended after the old mark could not be read back.
    dir.write("03.DCT", "CAT\r\n\x1A");
    platform::DosFile file;
    ASSERT_TRUE(platform::dosOpenAppend(file, dir.file("03.dct").c_str()));
    // The length counts the caller's characters; the LF among these 4 becomes two bytes on disk.
    EXPECT_TRUE(platform::dosWrite(file, "DOG\n", 4));
    EXPECT_TRUE(platform::dosClose(file));
    EXPECT_EQ(dir.read("03.DCT"), "CAT\r\nDOG\r\n");
}

TEST(DosFile, AppendCreatesAMissingFileWithTheNameGiven) {
    TempDir dir;
    platform::DosFile file;
    ASSERT_TRUE(platform::dosOpenAppend(file, dir.file("solution.sln").c_str()));
    EXPECT_TRUE(platform::dosWrite(file, "a b\n", 4));
    EXPECT_TRUE(platform::dosClose(file));
    EXPECT_EQ(dir.read("solution.sln"), "a b\r\n");
}

TEST(DosFile, ExclusiveWriteRefusesAnExistingFile) {
    TempDir dir;
    dir.write("05.SRT", "OLD");
    platform::DosFile file;
    // The last argument asks for an exclusive open, which must fail before the old contents are
    // truncated.
    EXPECT_FALSE(platform::dosOpenWrite(file, dir.file("05.SRT").c_str(), true));
    EXPECT_EQ(dir.read("05.SRT"), "OLD");
}

TEST(DosFile, AWriteThatCannotCompleteIsReported) {
    platform::DosFile file;
    // /dev/full can be opened but refuses data with "no space left", so the failure shows up only
    // when bytes are written out.
    ASSERT_TRUE(platform::dosOpenAppend(file, "/dev/full") ||
                platform::dosOpenWrite(file, "/dev/full", false));
    // The result is ignored because the bytes may still be in a buffer here; the close has to
    // report the loss.
    platform::dosWrite(file, "lost\n", 5);
    EXPECT_FALSE(platform::dosClose(file));
}

} // namespace

namespace {

// Among names that differ only in case, the one spelled exactly as asked wins; a spelling
// that is none of them takes the first in byte order (capitals before small letters).
TEST(DosFile, NamesThatDifferOnlyInCaseResolveToTheExactOneOrTheFirstInByteOrder) {
    // The three names are separate files only on a case-sensitive file system.
    TempDir dir;
    dir.write("03.dct", "small\r\n");
    dir.write("03.DCT", "capitals\r\n");
    dir.write("03.Dct", "mixed\r\n");
    const struct {
        const char* asked;
        const char* found;
    } cases[] = {
        {"03.dct", "03.dct"}, {"03.DCT", "03.DCT"}, {"03.Dct", "03.Dct"},
        {"03.dCT", "03.DCT"}, {"03.dcT", "03.DCT"},
    };
    for (const auto& c : cases) {
        char found[4096];
        ASSERT_TRUE(platform::resolveDosName(dir.file(c.asked).c_str(), found, sizeof found))
            << c.asked;
        EXPECT_EQ(std::string(found), dir.file(c.found)) << c.asked;
    }
    // Reading, appending and creating follow the same rule.
    EXPECT_EQ(readAll(dir.file("03.dct")), "small\n");
    platform::DosFile file;
    // No file is spelled 03.dcT, so the append goes to 03.DCT: D (0x44) sorts before d (0x64),
    // then C before c.
    ASSERT_TRUE(platform::dosOpenAppend(file, dir.file("03.dcT").c_str()));
    EXPECT_TRUE(platform::dosWrite(file, "more\n", 5));
    EXPECT_TRUE(platform::dosClose(file));
    EXPECT_EQ(dir.read("03.DCT"), "capitals\r\nmore\r\n");
    EXPECT_EQ(dir.read("03.dct"), "small\r\n");
}

TEST(DosFile, AFailedOpenSaysWhetherTheNameIsMissing) {
    TempDir dir;
    dir.write("a.txt", "x");
    platform::DosFile file;
    // A path through a plain file and a name of 300 letters, past the usual limit of 255, cannot
    // name an existing file, so both count as missing. A directory does exist, though it cannot be
    // read as a file.
    struct {
        std::string name;
        bool missing;
    } cases[] = {
        {dir.file("nothing.txt"), true},
        {dir.file("a.txt/inside"), true},
        {dir.file(std::string(300, 'n')), true},
        {dir.path(), false},
        {dir.path() + "/.", false},
    };
    for (const auto& c : cases) {
        // Cleared so that the value checked below comes from this open and not from an earlier
        // call.
        errno = 0;
        EXPECT_FALSE(platform::dosOpenRead(file, c.name.c_str())) << c.name;
        EXPECT_EQ(platform::dosNameMissing(errno), c.missing) << c.name << ": " << errno;
    }
}

} // namespace
