/*
 * Tallies each character with its two-character context in one of 2048 cells, spread over four
 * 16-bit lanes that are emptied into totals before a counter can overflow. startCounting loads the
 * context from the reading pass, countOne and countDosBytes advance it in text order, and
 * finishCounting turns the cells into statistics and hands the context back. The SSE2 groups and
 * the byte loop continue each other within a slice, so both must classify bytes alike and share
 * the context.
 */
#include "model/contact_counter.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace model {

using namespace contact_detail;

namespace {

// With 5 bits per code, the letter a (0) between two blanks gives 1 << 10 | 0 << 5 | 28 = 1052.
// Three blanks give the highest cell, 1948, below tallyCells.
constexpr unsigned cellOf(unsigned blankBefore, unsigned previous, unsigned current) {
    return (blankBefore << (2 * codeBits)) | (previous << codeBits) | current;
}

// The largest block whose tallies fit in the lanes from empty.
constexpr std::size_t sliceBytes = 65536;

void addTallies(ContactCounter& counter) {
    for (std::size_t cell = 0; cell < tallyCells; ++cell) {
        Count sum = 0;
        for (auto& lane : counter.tally) {
            sum += lane[cell];
            lane[cell] = 0;
        }
        counter.totals[cell] += sum;
    }
    counter.laneBound = 0;
}

// Must run before the increments it announces, as a 16-bit counter wraps past 65535. laneBound
// assumes the worst case, every increment of a lane in one cell. A full slice announces 16384, so
// three make 49152 and the fourth, which would reach 65536, empties the lanes first.
void makeRoom(ContactCounter& counter, unsigned increments) {
    if (counter.laneBound + increments > laneLimit) {
        addTallies(counter);
    }
    counter.laneBound += increments;
}

#if defined(__SSE2__)

constexpr std::size_t groupBytes = 16;

// The class codes of sixteen bytes, next the bytes one further on: the same as the codes
// table, with a CR before an LF a blank.
__m128i codesOfGroup(__m128i c, __m128i next) {
    const auto all = [](unsigned value) { return _mm_set1_epi8(static_cast<char>(value)); };
    // Bytes from low up to low + count - 1, as unsigned bytes.
    const auto within = [&](unsigned low, unsigned count) {
        // SSE2 orders bytes only as signed values, so the test relies on wraparound. With low 33
        // and count 15, byte 47 gives 14 and passes; byte 32 wraps to 255 and fails.
        const __m128i offset = _mm_sub_epi8(c, all(low));
        return _mm_cmpeq_epi8(_mm_min_epu8(offset, all(count - 1)), offset);
    };
    // Setting bit 0x20 folds upper case onto lower, so the offset from 'a' is also the letter's
    // code. The neighbours stay out: '@' wraps to 255 and '[' gives 26.
    const __m128i letter = _mm_sub_epi8(_mm_or_si128(c, all(0x20)), all('a'));
    const __m128i isLetter = _mm_cmpeq_epi8(_mm_min_epu8(letter, all(alphabetSize - 1)), letter);
    const __m128i isBlank =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(c, all(' ')), _mm_cmpeq_epi8(c, all('\n'))),
                     _mm_and_si128(_mm_cmpeq_epi8(c, all('\r')), _mm_cmpeq_epi8(next, all('\n'))));
    // These four ranges must agree with the codes table, or a byte's class would depend on where
    // it falls in its slice.
    const __m128i isPunctuation = _mm_or_si128(_mm_or_si128(within(33, 15), within(58, 7)),
                                               _mm_or_si128(within(91, 6), within(123, 4)));
    const auto choose = [](__m128i where, __m128i value, __m128i otherwise) {
        return _mm_or_si128(_mm_and_si128(where, value), _mm_andnot_si128(where, otherwise));
    };
    __m128i code = choose(isPunctuation, all(punctuationCode), all(otherCode));
    code = choose(isBlank, all(blankCode), code);
    return choose(isLetter, letter, code);
}

// Counts the groups of sixteen bytes that have a byte after them, from the start of bytes;
// returns how many bytes it counted. Byte i goes to lane i % lanes, as in the loop after it.
std::size_t countGroups(ContactCounter& counter, const unsigned char* bytes, std::size_t count,
                        unsigned& previous, unsigned& blankBefore) {
    static_assert(groupBytes % lanes == 0);
    const __m128i zero = _mm_setzero_si128();
    const __m128i blank = _mm_set1_epi8(static_cast<char>(blankCode));
    const __m128i one = _mm_set1_epi8(1);
    std::size_t i = 0;
    // The strict comparison keeps the load at i + 1 inside the slice and leaves the last byte to
    // the caller: 33 bytes make two groups and leave one, 32 make one group and leave sixteen.
    for (; i + groupBytes < count; i += groupBytes) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i + 1));
        const __m128i code = codesOfGroup(c, next);
        // The class before each byte, and whether a blank stands two back.
        const __m128i before =
            _mm_or_si128(_mm_slli_si128(code, 1), _mm_cvtsi32_si128(static_cast<int>(previous)));
        // The shift by two below frees two bytes: the first takes blankBefore, the second whether
        // previous is a blank.
        const __m128i blankCarry = _mm_cvtsi32_si128(
            static_cast<int>(blankBefore | (previous == blankCode ? 1U << 8 : 0U)));
        const __m128i blankTwoBack = _mm_or_si128(
            _mm_slli_si128(_mm_and_si128(_mm_cmpeq_epi8(code, blank), one), 2), blankCarry);
        // The cells, eight 16-bit ones at a time.
        const auto cells = [&](auto unpack) {
            return _mm_or_si128(
                _mm_or_si128(_mm_slli_epi16(unpack(blankTwoBack, zero), 2 * codeBits),
                             _mm_slli_epi16(unpack(before, zero), codeBits)),
                unpack(code, zero));
        };
        const __m128i low = cells([](__m128i a, __m128i b) { return _mm_unpacklo_epi8(a, b); });
        const __m128i high = cells([](__m128i a, __m128i b) { return _mm_unpackhi_epi8(a, b); });
        // _mm_extract_epi16 needs a constant index, hence one line per byte. Each group raises a
        // lane by four, within what countSlice announced.
        ++counter.tally[0][static_cast<std::size_t>(_mm_extract_epi16(low, 0))];
        ++counter.tally[1][static_cast<std::size_t>(_mm_extract_epi16(low, 1))];
        ++counter.tally[2][static_cast<std::size_t>(_mm_extract_epi16(low, 2))];
        ++counter.tally[3][static_cast<std::size_t>(_mm_extract_epi16(low, 3))];
        ++counter.tally[0][static_cast<std::size_t>(_mm_extract_epi16(low, 4))];
        ++counter.tally[1][static_cast<std::size_t>(_mm_extract_epi16(low, 5))];
        ++counter.tally[2][static_cast<std::size_t>(_mm_extract_epi16(low, 6))];
        ++counter.tally[3][static_cast<std::size_t>(_mm_extract_epi16(low, 7))];
        ++counter.tally[0][static_cast<std::size_t>(_mm_extract_epi16(high, 0))];
        ++counter.tally[1][static_cast<std::size_t>(_mm_extract_epi16(high, 1))];
        ++counter.tally[2][static_cast<std::size_t>(_mm_extract_epi16(high, 2))];
        ++counter.tally[3][static_cast<std::size_t>(_mm_extract_epi16(high, 3))];
        ++counter.tally[0][static_cast<std::size_t>(_mm_extract_epi16(high, 4))];
        ++counter.tally[1][static_cast<std::size_t>(_mm_extract_epi16(high, 5))];
        ++counter.tally[2][static_cast<std::size_t>(_mm_extract_epi16(high, 6))];
        ++counter.tally[3][static_cast<std::size_t>(_mm_extract_epi16(high, 7))];
        // The later byte is in the high half: a group ending in a blank and an a gives 0x001c, so
        // previous is 0 and blankBefore 1.
        const auto lastTwo = static_cast<unsigned>(_mm_extract_epi16(code, 7));
        previous = lastTwo >> 8;
        blankBefore = (lastTwo & 0xff) == blankCode ? 1U : 0U;
    }
    return i;
}

#endif

// Counts up to sliceBytes bytes; the last byte is counted as it stands (it is no CR), every
// other CR as a line end when an LF follows it. Sixteen bytes at a time where the machine
// has SSE2, the rest one at a time.
void countSlice(ContactCounter& counter, const unsigned char* bytes, std::size_t count) {
    // Rounds up because the early lanes take the remainder: of five bytes, 0 and 4 go to lane 0,
    // and (5 + 3) / 4 = 2. count must be at least 1, or count - 1 below wraps.
    makeRoom(counter, static_cast<unsigned>((count + lanes - 1) / lanes));
    unsigned previous = counter.previous;
    unsigned blankBefore = counter.blankBefore;
    const auto step = [&](std::uint16_t* lane, unsigned current) {
        ++lane[cellOf(blankBefore, previous, current)];
        // Needs the old previous, so it comes before the next line.
        blankBefore = previous == blankCode ? 1U : 0U;
        previous = current;
    };
    // Reads the byte after i, so it must not be called for the last one. Before an LF, the CR's 26
    // becomes 28 and the LF adds a second blank; this changes no result, since finishCounting
    // drops pairs without a letter.
    const auto codeAt = [bytes](std::size_t i) {
        const unsigned char c = bytes[i];
        const unsigned crLf = static_cast<unsigned>(c == '\r') & (bytes[i + 1] == '\n');
        return codes[c] + crLf * (blankCode - otherCode);
    };
    std::size_t i = 0;
#if defined(__SSE2__)
    i = countGroups(counter, bytes, count, previous, blankBefore);
#endif
    const std::size_t withNext = count - 1; // the bytes that have a byte after them
    // i is 0 or a multiple of 16 here, so the fixed lanes agree with i % lanes.
    for (; i + lanes <= withNext; i += lanes) {
        step(counter.tally[0].data(), codeAt(i));
        step(counter.tally[1].data(), codeAt(i + 1));
        step(counter.tally[2].data(), codeAt(i + 2));
        step(counter.tally[3].data(), codeAt(i + 3));
    }
    for (; i < withNext; ++i) {
        step(counter.tally[i % lanes].data(), codeAt(i));
    }
    step(counter.tally[i % lanes].data(), codes[bytes[i]]);
    counter.previous = previous;
    counter.blankBefore = blankBefore;
}

} // namespace

void startCounting(ContactCounter& counter, const ReadingPass& pass) {
    using reading_detail::blankOrNewline;
    using reading_detail::punctuation;
    if (pass.previousClass != boundaryClass) {
        counter.previous = static_cast<unsigned>(pass.previousClass);
        counter.blankBefore = pass.pendingSingle >= 0 ? 1U : 0U;
    } else {
        counter.previous = (pass.previousFlags & blankOrNewline) != 0 ? blankCode
                           : (pass.previousFlags & punctuation) != 0  ? punctuationCode
                                                                      : otherCode;
        // blankBefore matters only while previous is a letter, and the next character replaces it,
        // so 0 loses nothing.
        counter.blankBefore = 0;
    }
}

void countOne(ContactCounter& counter, unsigned char c) {
    makeRoom(counter, 1);
    const unsigned current = codes[c];
    ++counter.tally[0][cellOf(counter.blankBefore, counter.previous, current)];
    counter.blankBefore = counter.previous == blankCode ? 1U : 0U;
    counter.previous = current;
}

void countDosBytes(ContactCounter& counter, const unsigned char* bytes, std::size_t count) {
    while (count > 0) {
        std::size_t slice = std::min(count, sliceBytes);
        // A slice never ends between a CR and its LF.
        if (slice < count && bytes[slice - 1] == '\r') {
            // The CR opens the next slice, where codeAt sees its LF. Only a full slice is cut,
            // from 65536 to 65535, so the loop still advances.
            --slice;
        }
        countSlice(counter, bytes, slice);
        bytes += slice;
        count -= slice;
    }
}

void finishCounting(ContactCounter& counter, ReadingPass& pass, LetterStatistics& s) {
    using reading_detail::blankOrNewline;
    using reading_detail::punctuation;
    addTallies(counter);
    for (unsigned blankBefore = 0; blankBefore < 2; ++blankBefore) {
        for (unsigned previous = 0; previous <= blankCode; ++previous) {
            for (unsigned current = 0; current <= blankCode; ++current) {
                const Count n = counter.totals[cellOf(blankBefore, previous, current)];
                const bool previousLetter = previous < otherCode;
                const bool currentLetter = current < otherCode;
                if (n == 0 || (!previousLetter && !currentLetter)) {
                    continue;
                }
                const int from = previousLetter ? static_cast<int>(previous) : boundaryClass;
                const int to = currentLetter ? static_cast<int>(current) : boundaryClass;
                s.contactTable[to][precededBy][from] += n;
                // A one-letter word is counted at the character that ends it, so cell 1052 adds to
                // both the contact and the single count of a. otherCode, 26, ends none.
                if (blankBefore != 0 && previousLetter && current >= punctuationCode) {
                    s.singleCount[previous] += n;
                }
            }
        }
    }
    // Keeps a later finishCounting from adding these counts again.
    counter.totals.fill(0);
    const unsigned previous = counter.previous;
    // Writes the context in the form startCounting reads. A letter after a blank stays in
    // pendingSingle, as the character that would end its word has not come.
    if (previous < otherCode) {
        pass.previousClass = static_cast<int>(previous);
        pass.previousFlags = 0;
        pass.pendingSingle = counter.blankBefore != 0 ? static_cast<int>(previous) : -1;
    } else {
        pass.previousClass = boundaryClass;
        pass.previousFlags = previous == blankCode         ? blankOrNewline
                             : previous == punctuationCode ? punctuation
                                                           : std::uint8_t{0};
        pass.pendingSingle = -1;
    }
}

} // namespace model
