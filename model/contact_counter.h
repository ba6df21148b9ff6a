// The contact table and the one-letter words counted many characters at a time: each
// character is one increment of a small table indexed by its class, the class before it
// and whether a blank came before that, with no branch per character. The counts go into
// the letter statistics exactly as the character-by-character reading pass counts them.
#pragma once

#include "model/letter_statistics.h"
#include "model/text_reading.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace model {

namespace contact_detail {

// The class code of a character: 0..25 a letter of either case; the rest are the boundary
// of the contact table, told apart only for the one-letter words.
constexpr unsigned otherCode = alphabetSize; // a boundary that ends no one-letter word
constexpr unsigned punctuationCode = 27;     // ends a one-letter word
constexpr unsigned blankCode = 28;           // a blank or a line end: ends one and may begin one
constexpr unsigned codeBits = 5;
// The tally's cells: [a blank two characters back][the class before][the class].
constexpr std::size_t tallyCells = std::size_t{2} << (2 * codeBits);
// Counters in use side by side, so that a run of one pair never waits on its own last
// increment.
constexpr std::size_t lanes = 4;
constexpr unsigned laneLimit = 65535;

constexpr std::array<std::uint8_t, 256> makeCodes() {
    std::array<std::uint8_t, 256> codes{};
    for (std::size_t c = 0; c < 256; ++c) {
        const int k = static_cast<int>(c);
        codes[c] = static_cast<std::uint8_t>(isUpperLetter(k)        ? k - 'A'
                                             : isLowerLetter(k)      ? k - 'a'
                                             : k == ' ' || k == '\n' ? blankCode
                                             : isPunctuation(k)      ? punctuationCode
                                                                     : otherCode);
    }
    return codes;
}
inline constexpr std::array<std::uint8_t, 256> codes = makeCodes();

} // namespace contact_detail

// Where the counting stands, and the tallies not yet added to the statistics. About 32 KB:
// keep it on the heap.
struct ContactCounter {
    std::array<std::array<std::uint16_t, contact_detail::tallyCells>, contact_detail::lanes>
        tally{};
    std::array<Count, contact_detail::tallyCells> totals{};
    unsigned laneBound = 0; // no lane's counter is above this
    unsigned previous = contact_detail::blankCode;
    unsigned blankBefore = 0; // the character before previous is a blank or a line end
};

// Takes over from the character-by-character pass (and gives back to it with
// finishCounting).
void startCounting(ContactCounter& counter, const ReadingPass& pass);
// Counts one character as read (a DOS file's CR LF already one LF).
void countOne(ContactCounter& counter, unsigned char c);
// Counts the bytes of a DOS text file: a CR followed by LF is one line end, a lone CR stays
// a character. The bytes hold no Ctrl-Z and do not end with a CR (its LF may follow in the
// next block).
void countDosBytes(ContactCounter& counter, const unsigned char* bytes, std::size_t count);
// Adds every tally to the statistics' "preceded by" contacts and one-letter words, and
// leaves pass where the counting stands, ready for finishReading.
void finishCounting(ContactCounter& counter, ReadingPass& pass, LetterStatistics& s);

} // namespace model
