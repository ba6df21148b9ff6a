// The reading of an open file: past the layout its bytes are counted a block at a time
// straight from the file's buffer, and the counts are those of the character-by-character
// reading of the same bytes wherever a line end, a one-letter word or Ctrl-Z falls.
#include "model/contact_counter.h"
#include "model/text_reading.h"
#include "platform/dos_file.h"
#include "tests/support/temp_file.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::size_t bufferBytes = 65536; // the DOS file's buffer

// Text of words, one-letter words, punctuation and line ends, cut to count bytes.
std::string prose(std::size_t count) {
    const std::string sentence = "The cat, a dog; I saw it (o K) 42 times!\r\n  \tQ. ";
    std::string text;
    while (text.size() < count) {
        text += sentence;
    }
    text.resize(count);
    return text;
}

struct FileRead {
    model::LetterStatistics statistics = model::emptyStatistics();
    std::string layout;
};

FileRead readThroughFile(const testing_support::TempDir& dir, const std::string& bytes,
                         std::size_t capacity) {
    const std::string path = dir.write("text.txt", bytes);
    const auto file = std::make_unique<platform::DosFile>();
    FileRead read;
    if (!platform::dosOpenRead(*file, path.c_str())) {
        ADD_FAILURE() << "cannot open " << path;
        return read;
    }
    std::vector<char> cipher(capacity + 1);
    std::vector<char> plain(capacity + 1);
    model::TextLayout layout{cipher.data(), plain.data(), capacity};
    model::readOpenFile(*file, layout, read.statistics);
    model::finishStatistics(read.statistics);
    platform::dosClose(*file);
    read.layout.assign(cipher.data(), layout.length);
    return read;
}

void expectSameCounts(const model::LetterStatistics& got, const model::LetterStatistics& want,
                      const std::string& where) {
    EXPECT_EQ(got.contactTable, want.contactTable) << where;
    EXPECT_EQ(got.singleCount, want.singleCount) << where;
    EXPECT_EQ(got.letterCount, want.letterCount) << where;
    EXPECT_EQ(got.firstCount, want.firstCount) << where;
    EXPECT_EQ(got.firstOrder, want.firstOrder) << where;
    EXPECT_EQ(got.lastCount, want.lastCount) << where;
    EXPECT_EQ(got.singleOrder, want.singleOrder) << where;
}

// Every byte but Ctrl-Z once between one-letter words, and after a letter: the classes of
// the bytes, counted many at a time, are those of the reading a character at a time.
std::string everyByte() {
    std::string bytes;
    for (int c = 0; c < 256; ++c) {
        if (c != platform::dosEndOfData) {
            bytes += " a";
            bytes += static_cast<char>(c);
            bytes += " b ";
            bytes += static_cast<char>(c);
            bytes += "c";
        }
    }
    return bytes;
}

TEST(FileReading, BlocksCountAsCharactersDoWhereverTheBytesFall) {
    const testing_support::TempDir dir;
    const struct {
        const char* name;
        std::string bytes;
    } pieces[] = {
        {"CR LF inside a word's end", "ab\r\ncd "},
        {"a one-letter word before CR LF", " i\r\nx"},
        {"a one-letter word before a lone CR", " i\rx "},
        {"CR CR LF", " u\r\r\n"},
        {"Ctrl-Z after a one-letter word", " a\x1a rest a "},
        {"Ctrl-Z after a CR", " a\r\x1a b "},
        {"a one-letter word before punctuation", " o. "},
        {"a run of blanks and line ends", "e  \n\n  e"},
        {"every byte", everyByte()},
    };
    // The layout full at once, part way into the text, and as the workbench keeps it.
    const std::size_t capacities[] = {0, 7, 468};
    std::vector<std::size_t> offsets;
    for (const std::size_t edge : {bufferBytes, 2 * bufferBytes}) {
        for (std::size_t at = edge - 5; at <= edge + 1; ++at) {
            offsets.push_back(at);
        }
    }
    offsets.push_back(3); // inside the layout
    for (const auto& piece : pieces) {
        for (const std::size_t at : offsets) {
            const std::string bytes = prose(at) + piece.bytes + " the end i\r\n";
            const model::TextReading whole = model::readText(bytes);
            for (const std::size_t capacity : capacities) {
                const FileRead read = readThroughFile(dir, bytes, capacity);
                const std::string where = std::string(piece.name) + " at " + std::to_string(at) +
                                          ", layout of " + std::to_string(capacity);
                expectSameCounts(read.statistics, whole.statistics, where);
                EXPECT_EQ(read.layout, whole.cipherText.substr(0, capacity)) << where;
            }
        }
    }
}

// Each block's counts are held in 16-bit counters until they are added up: a text of one
// pair many times over still counts exactly.
TEST(FileReading, OnePairHundredsOfThousandsOfTimesOver) {
    const testing_support::TempDir dir;
    std::string bytes;
    for (int k = 0; k < 400000; ++k) {
        bytes += "E ";
    }
    const FileRead read = readThroughFile(dir, bytes, 0);
    EXPECT_EQ(read.statistics.contactTable['E' - 'A'][model::precededBy][model::boundaryClass],
              400000);
    EXPECT_EQ(read.statistics.singleTotal, 400000);
    expectSameCounts(read.statistics, model::readText(bytes).statistics, "E and a blank");
}

// The statistics of bytes counted by the block counter alone, in one call.
model::LetterStatistics countedByBlocks(const std::string& bytes) {
    model::LetterStatistics s = model::emptyStatistics();
    const auto counter = std::make_unique<model::ContactCounter>();
    model::ReadingPass pass;
    model::startCounting(*counter, pass);
    model::countDosBytes(*counter, reinterpret_cast<const unsigned char*>(bytes.data()),
                         bytes.size());
    model::finishCounting(*counter, pass, s);
    model::finishReading(pass, s);
    model::finishStatistics(s);
    return s;
}

// A run of one letter puts every byte of a slice into one cell of each lane, a quarter of
// the slice per lane: four slices and more bring each lane's counter right up to its limit,
// and the counts must still be exact.
TEST(FileReading, ARunOfOneLetterBringsEachLaneToItsLimit) {
    for (const std::size_t slices : {4, 5, 9}) {
        const std::string bytes = "a " + std::string(slices * bufferBytes + 3, 'q');
        const model::LetterStatistics s = countedByBlocks(bytes);
        const std::string where = std::to_string(slices) + " slices";
        EXPECT_EQ(s.contactTable['Q' - 'A'][model::precededBy]['Q' - 'A'],
                  static_cast<model::Count>(bytes.size() - 3))
            << where;
        expectSameCounts(s, model::readText(bytes).statistics, where);
    }
}

// The counter takes bytes in slices of its own; a CR at a slice's end waits for the LF after
// it.
TEST(FileReading, ACrLfAcrossTheCountersSlicesIsOneLineEnd) {
    for (const std::size_t crAt : {bufferBytes - 2, bufferBytes - 1, bufferBytes}) {
        const std::string bytes = prose(crAt - 2) + " i\r\nx a. ";
        const model::LetterStatistics s = countedByBlocks(bytes);
        expectSameCounts(s, model::readText(bytes).statistics, "CR at " + std::to_string(crAt));
    }
}

} // namespace
