#include "model/contact_counter.h"

#include <algorithm>

namespace model {

using namespace contact_detail;

namespace {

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

void makeRoom(ContactCounter& counter, unsigned increments) {
    if (counter.laneBound + increments > laneLimit) {
        addTallies(counter);
    }
    counter.laneBound += increments;
}

// Counts up to sliceBytes bytes; the last byte is counted as it stands (it is no CR), every
// other CR as a line end when an LF follows it.
void countSlice(ContactCounter& counter, const unsigned char* bytes, std::size_t count) {
    makeRoom(counter, static_cast<unsigned>((count + lanes - 1) / lanes));
    unsigned previous = counter.previous;
    unsigned blankBefore = counter.blankBefore;
    const auto step = [&](std::uint16_t* lane, unsigned current) {
        ++lane[cellOf(blankBefore, previous, current)];
        blankBefore = previous == blankCode ? 1U : 0U;
        previous = current;
    };
    const auto codeAt = [bytes](std::size_t i) {
        const unsigned char c = bytes[i];
        const unsigned crLf = static_cast<unsigned>(c == '\r') & (bytes[i + 1] == '\n');
        return codes[c] + crLf * (blankCode - otherCode);
    };
    std::size_t i = 0;
    const std::size_t withNext = count - 1; // the bytes that have a byte after them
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
                if (blankBefore != 0 && previousLetter && current >= punctuationCode) {
                    s.singleCount[previous] += n;
                }
            }
        }
    }
    counter.totals.fill(0);
    const unsigned previous = counter.previous;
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
