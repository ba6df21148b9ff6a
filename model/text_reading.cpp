#include "model/text_reading.h"

#include "model/contact_counter.h"
#include "platform/dos_file.h"

#include <cstring>
#include <memory>

namespace model {

void finishReading(ReadingPass& pass, LetterStatistics& s) {
    if (pass.previousClass != boundaryClass) {
        s.contactTable[boundaryClass][precededBy][pass.previousClass] += 1;
        pass.previousClass = boundaryClass;
    }
    pass.pendingSingle = -1;
    for (int x = 0; x < contactClasses; ++x) {
        for (int y = 0; y < contactClasses; ++y) {
            s.contactTable[x][followedBy][y] = s.contactTable[y][precededBy][x];
        }
    }
    for (int letter = 0; letter < letterCountSize; ++letter) {
        Count following = 0;
        for (int y = 0; y < contactClasses; ++y) {
            following += s.contactTable[letter][followedBy][y];
        }
        s.letterCount[letter] = following;
        s.firstCount[letter] = s.contactTable[letter][precededBy][boundaryClass];
        s.lastCount[letter] = s.contactTable[letter][followedBy][boundaryClass];
    }
}

namespace {

// Counts the rest of the file from its buffer, block by block, c (read already) first.
void countRest(platform::DosFile& file, int c, ReadingPass& pass, LetterStatistics& s) {
    const auto counter = std::make_unique<ContactCounter>();
    startCounting(*counter, pass);
    countOne(*counter, static_cast<unsigned char>(c));
    for (;;) {
        if (const auto buffered = platform::dosBuffered(file); !buffered.empty()) {
            const unsigned char* const from = buffered.data();
            std::size_t count = buffered.size();
            if (const void* end = std::memchr(from, platform::dosEndOfData, count)) {
                count = static_cast<std::size_t>(static_cast<const unsigned char*>(end) - from);
            }
            // A CR at the end of the block is left to the file reading: its LF may be the
            // first byte of the next block.
            if (count > 0 && from[count - 1] == '\r') {
                --count;
            }
            if (count > 0) {
                countDosBytes(*counter, from, count);
                platform::dosTake(file, count);
            }
        }
        // The buffer's end, a CR at the end of a block or a Ctrl-Z: one character read the
        // usual way.
        c = platform::dosGetc(file);
        if (c == platform::dosEnd) {
            break;
        }
        countOne(*counter, static_cast<unsigned char>(c));
    }
    finishCounting(*counter, pass, s);
}

} // namespace

void readOpenFile(platform::DosFile& file, TextLayout& layout, LetterStatistics& s) {
    ReadingPass pass;
    int c = platform::dosGetc(file);
    // While the layout has room: count and lay out, a character at a time.
    for (; c != platform::dosEnd && layout.length < layout.capacity; c = platform::dosGetc(file)) {
        const auto byte = static_cast<unsigned char>(c);
        countCharacter(pass, s, byte);
        layOutCharacter(layout, byte);
    }
    if (c != platform::dosEnd) {
        countRest(file, c, pass, s);
    }
    finishReading(pass, s);
}

TextReading readCharacters(std::string_view characters) {
    TextReading reading;
    reading.statistics = emptyStatistics();
    reading.cipherText.resize(characters.size());
    reading.plainText.resize(characters.size());
    TextLayout layout{reading.cipherText.data(), reading.plainText.data(), characters.size()};
    ReadingPass pass;
    for (const char c : characters) {
        const auto byte = static_cast<unsigned char>(c);
        countCharacter(pass, reading.statistics, byte);
        layOutCharacter(layout, byte);
    }
    // A copy goes to the end-of-text steps, so that the pass stays in registers in the loop.
    ReadingPass end = pass;
    finishReading(end, reading.statistics);
    finishStatistics(reading.statistics);
    reading.cipherText.resize(layout.length);
    reading.plainText.resize(layout.length);
    return reading;
}

TextReading readText(std::string_view bytes) {
    std::string characters;
    characters.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (static_cast<unsigned char>(c) == platform::dosEndOfData) {
            break;
        }
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            continue;
        }
        characters.push_back(c);
    }
    return readCharacters(characters);
}

} // namespace model
