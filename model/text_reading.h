// Reading a cipher text once: its letter statistics, and its layout for the screen (upper-case
// letters, one blank for each run of blanks and line ends, punctuation kept, everything else
// left out). The characters are those of a DOS text file as read: CR LF already one LF, the
// data ended at the first Ctrl-Z.
//
// Texts of any length are read either whole (readCharacters, readText) or a character at a
// time into plain records (ReadingPass, TextLayout), which is how a program that keeps only
// the first part of the layout reads a file of any size in one pass. readText, the bytes of
// a whole file in memory, is the plain reading the streaming one is checked against.
#pragma once

#include "model/letter_statistics.h"
#include "model/letters.h"
#include "platform/dos_file.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace model {

namespace reading_detail {

constexpr std::uint8_t blankOrNewline = 1;
constexpr std::uint8_t punctuation = 2;

// What the reading needs to know of each byte, looked up once per character.
struct CharKind {
    std::uint8_t letterClass; // 0..25 for a letter of either case, the boundary class otherwise
    std::uint8_t upper;       // the byte upper-cased
    std::uint8_t flags;
};

constexpr std::array<CharKind, 256> makeCharKinds() {
    std::array<CharKind, 256> kinds{};
    for (int c = 0; c < 256; ++c) {
        const int upper = isLowerLetter(c) ? c - 'a' + 'A' : c;
        kinds[c].letterClass =
            static_cast<std::uint8_t>(isUpperLetter(upper) ? upper - 'A' : boundaryClass);
        kinds[c].upper = static_cast<std::uint8_t>(upper);
        kinds[c].flags =
            static_cast<std::uint8_t>((upper == ' ' || upper == '\n' ? blankOrNewline : 0) |
                                      (isPunctuation(upper) ? punctuation : 0));
    }
    return kinds;
}

inline constexpr std::array<CharKind, 256> charKinds = makeCharKinds();

} // namespace reading_detail

// Where the counting stands between two characters.
struct ReadingPass {
    int previousClass = boundaryClass;
    // The flags of the character before; the text counts as preceded by a blank.
    std::uint8_t previousFlags = reading_detail::blankOrNewline;
    // The letter of a word that began after a blank or a line end and has no second letter
    // yet: a one-letter word if the character that ends the word is a blank, a line end or
    // punctuation. -1 when there is none.
    int pendingSingle = -1;
};

// Counts one character: its contact with the class before it (a run of non-letters counts
// as one boundary), and the one-letter words. Only the "preceded by" half of the contact
// table is counted here; finishReading fills in the rest.
inline void countCharacter(ReadingPass& pass, LetterStatistics& s, unsigned char c) {
    using namespace reading_detail;
    const CharKind kind = charKinds[c];
    const int current = kind.letterClass;
    if (current == boundaryClass) {
        if (pass.previousClass != boundaryClass) {
            // The end of a word.
            s.contactTable[current][precededBy][pass.previousClass] += 1;
            if (pass.pendingSingle >= 0 && (kind.flags & (blankOrNewline | punctuation)) != 0) {
                s.singleCount[pass.pendingSingle] += 1;
            }
            pass.previousClass = current;
        }
    } else {
        s.contactTable[current][precededBy][pass.previousClass] += 1;
        pass.previousClass = current;
        pass.pendingSingle = (pass.previousFlags & blankOrNewline) != 0 ? current : -1;
    }
    pass.previousFlags = kind.flags;
}

// After the last character: the end of the text closes the last word; the "followed by"
// half of the contact table is the mirror of the other, and the letter, first-letter and
// last-letter counts are read off it. Then call finishStatistics.
void finishReading(ReadingPass& pass, LetterStatistics& s);

// The layout being written: into cipherText and plainText (capacity characters each), the
// letters and blanks of plainText left blank and its punctuation copied from the cipher.
struct TextLayout {
    char* cipherText = nullptr;
    char* plainText = nullptr;
    std::size_t capacity = 0;
    std::size_t length = 0;
    bool blankPending = false; // the last character laid out is the blank of a run
};

// Lays out one character, while the layout has room; false once it is full (the character
// is then not laid out).
inline bool layOutCharacter(TextLayout& layout, unsigned char c) {
    using namespace reading_detail;
    if (layout.length >= layout.capacity) {
        return false;
    }
    const CharKind kind = charKinds[c];
    if (kind.letterClass != boundaryClass) {
        layout.blankPending = false;
        layout.cipherText[layout.length] = static_cast<char>(kind.upper);
        layout.plainText[layout.length] = ' ';
        ++layout.length;
    } else if ((kind.flags & blankOrNewline) != 0 && !layout.blankPending) {
        layout.blankPending = true;
        layout.cipherText[layout.length] = ' ';
        layout.plainText[layout.length] = ' ';
        ++layout.length;
    } else if ((kind.flags & punctuation) != 0) {
        layout.cipherText[layout.length] = static_cast<char>(kind.upper);
        layout.plainText[layout.length] = static_cast<char>(kind.upper);
        ++layout.length;
    }
    return true;
}

// Reads the rest of an open DOS text file: every character counted (the counts of
// statistics added to), the first ones laid out while layout has room, then the end-of-text
// steps of finishReading. The characters past the layout are counted a block at a time
// straight from the file's buffer. Leaves the file open at its end; then call
// finishStatistics.
void readOpenFile(platform::DosFile& file, TextLayout& layout, LetterStatistics& s);

// A whole text read: its finished statistics and its whole layout with the blank
// decipherment beside it (same length).
struct TextReading {
    LetterStatistics statistics;
    std::string cipherText;
    std::string plainText;
};

// Reads characters that are already DOS-decoded (as a DosFile gives them).
TextReading readCharacters(std::string_view characters);
// Reads the bytes of a DOS text file held in memory: CR LF becomes LF, a lone CR stays, the
// data ends at the first Ctrl-Z (byte 26).
TextReading readText(std::string_view bytes);

} // namespace model
