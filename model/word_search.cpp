#include "model/word_search.h"

#include "model/wordlist/wordlist.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

namespace model {

SearchOutcome openSearch(WordListSearch& search, const char* listName, const char* pattern,
                         const KeyTable& key) {
    closeSearch(search);
    const std::size_t length = std::strlen(pattern);
    if (length == 0 || length > longestPattern || listName == nullptr ||
        !platform::dosOpenRead(search.list, listName)) {
        return SearchOutcome::NoList;
    }
    search.length = static_cast<int>(length);
    search.key = key;
    patternCode(pattern, search.code);
    knownTemplate(pattern, search.templ, key);
    search.plan = makeFitPlan(search.code, search.templ, key);
    search.open = true;
    return SearchOutcome::Opened;
}

SearchOutcome openDictionarySearch(WordListSearch& search, const char* pattern,
                                   const KeyTable& key) {
    const int length = static_cast<int>(std::strlen(pattern));
    return openSearch(search, wordListName(length), pattern, key);
}

bool searchHasMore(WordListSearch& search) {
    return search.open && wordListHasEntry(search.list);
}

namespace {

// The bytes that end an entry's characters early, or the data: a line end and Ctrl-Z (used
// where a machine keeps the first byte highest in a word).
[[maybe_unused]] constexpr bool endsEntryEarly(unsigned char c) {
    return c == '\n' || c == '\r' || c == platform::dosEndOfData;
}

// Room the buffered scan needs from an entry's first byte on: the entry's characters, a CR
// LF that ends it and the CR LF of the white space after it, and the whole eight-byte words
// that the tests for line ends and control bytes read from the entry's first byte.
constexpr std::size_t scanMargin(int length) {
    return static_cast<std::size_t>(length) + 8;
}

constexpr std::uint64_t everyByte(unsigned char c) {
    return 0x0101010101010101ULL * c;
}

// The high bit of each byte of word that equals c; a byte after (above) such a byte may be
// marked wrongly, the lowest mark never is.
constexpr std::uint64_t bytesEqual(std::uint64_t word, unsigned char c) {
    const std::uint64_t x = word ^ everyByte(c);
    return (x - everyByte(1)) & ~x & everyByte(0x80);
}

// The first of the first length bytes that ends an entry early: length when there is none. Eight
// bytes at a time where the machine keeps the first byte lowest in a word.
std::size_t firstEarlyEnd(const unsigned char* bytes, std::size_t length) {
    if constexpr (std::endian::native == std::endian::little) {
        for (std::size_t base = 0; base < length; base += 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes + base, sizeof word);
            const std::uint64_t marks = bytesEqual(word, '\n') | bytesEqual(word, '\r') |
                                        bytesEqual(word, platform::dosEndOfData);
            if (marks != 0) {
                return std::min(length,
                                base + static_cast<std::size_t>(std::countr_zero(marks)) / 8);
            }
        }
        return length;
    } else {
        std::size_t at = 0;
        while (at < length && !endsEntryEarly(bytes[at])) {
            ++at;
        }
        return at;
    }
}

// True when none of the first length bytes is a control character (below 0x20), and so
// none of them a line end or Ctrl-Z: the test of a well-formed list's entry, eight bytes at
// a time where the machine keeps the first byte lowest in a word (reads whole words).
bool noControlBytes(const unsigned char* bytes, std::size_t length) {
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t marks = 0;
        for (std::size_t base = 0; base < length; base += 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes + base, sizeof word);
            std::uint64_t below = (word - everyByte(0x20)) & ~word & everyByte(0x80);
            if (length - base < 8) {
                below &= (std::uint64_t{1} << (8 * (length - base))) - 1;
            }
            marks |= below;
        }
        return marks == 0;
    } else {
        return firstEarlyEnd(bytes, length) == length;
    }
}

enum class ScanStep { Fits, Unbuffered };

// The entries read straight from the list's buffer, as readWordEntryBody reads them: up to
// length characters, fewer where a line end (LF, CR LF or a lone CR) comes first, then one
// white-space character dropped. Each entry is tested by the search's plan, which stops at
// the first check that fails, and a well-formed entry that does not fit is passed over with
// one test of its bytes for control characters.
// Fits at the first entry that fits (copied into entry); Unbuffered where the buffer may not
// hold the whole of the next entry, a character is pushed back or Ctrl-Z comes, with the
// file at that entry: the character-by-character reading then takes it.
ScanStep scanBufferedEntries(WordListSearch& search, char* entry) {
    platform::DosFile& file = search.list;
    const std::size_t length = static_cast<std::size_t>(search.length);
    const std::size_t margin = scanMargin(search.length);
    const auto buffered = platform::dosBuffered(file);
    if (buffered.size() < margin) {
        return ScanStep::Unbuffered;
    }
    const FitPlan& plan = search.plan;
    const unsigned char* const buffer = buffered.data();
    const std::size_t lastStart = buffered.size() - margin;
    std::size_t pos = 0;
    for (; pos <= lastStart;) {
        const unsigned char* const start = buffer + pos;
        const bool fits = fitsPlan(plan, start);
        std::size_t next = length; // the byte after the entry's characters
        if (!fits && !noControlBytes(start, length)) {
            const std::size_t end = firstEarlyEnd(start, length);
            if (end < length) {
                // A line end closes the entry's characters; Ctrl-Z is left to the file
                // reading.
                if (start[end] == platform::dosEndOfData) {
                    break;
                }
                next = end + (start[end] == '\r' && start[end + 1] == '\n' ? 2 : 1);
            }
        }
        // One white-space character after the entry is dropped (CR LF is one line end); any
        // other character, and Ctrl-Z, stays for the next read.
        const unsigned char after = start[next];
        if (after == '\r') {
            next += start[next + 1] == '\n' ? 2 : 1;
        } else if (after == ' ' || (after >= '\t' && after <= '\f')) {
            next += 1;
        }
        if (fits) {
            std::memcpy(entry, start, length);
            entry[length] = '\0';
            platform::dosTake(file, pos + next);
            return ScanStep::Fits;
        }
        pos += next;
    }
    platform::dosTake(file, pos);
    return ScanStep::Unbuffered;
}

} // namespace

bool nextFittingEntry(WordListSearch& search, char* entry) {
    while (search.open) {
        if (scanBufferedEntries(search, entry) == ScanStep::Fits) {
            return true;
        }
        if (!wordListHasEntry(search.list)) {
            break;
        }
        readWordEntryBody(search.list, search.length, entry);
        if (entryFits(search.code, entry, search.templ, search.key)) {
            return true;
        }
    }
    closeSearch(search);
    return false;
}

void closeSearch(WordListSearch& search) {
    if (search.open) {
        platform::dosClose(search.list);
        search.open = false;
    }
}

namespace {

SearchOutcome offerEachFit(WordListSearch& search, const FitCallback& onFit) {
    char entry[entryCapacity];
    while (nextFittingEntry(search, entry)) {
        if (onFit(entry) == SearchStep::Stop) {
            break;
        }
    }
    closeSearch(search);
    return SearchOutcome::Opened;
}

} // namespace

// The list's 64 KB buffer is too big for the stack of every caller: the searches below keep
// it on the heap.
SearchOutcome forEachFittingEntry(const char* listName, const char* pattern, const KeyTable& key,
                                  const FitCallback& onFit) {
    const auto search = std::make_unique<WordListSearch>();
    if (openSearch(*search, listName, pattern, key) != SearchOutcome::Opened) {
        return SearchOutcome::NoList;
    }
    return offerEachFit(*search, onFit);
}

SearchOutcome forEachDictionaryFit(const char* pattern, const KeyTable& key,
                                   const FitCallback& onFit) {
    const auto search = std::make_unique<WordListSearch>();
    if (openDictionarySearch(*search, pattern, key) != SearchOutcome::Opened) {
        return SearchOutcome::NoList;
    }
    return offerEachFit(*search, onFit);
}

} // namespace model
