// The dictionary search of the model: which entries of a list fit, in which order, through
// the iterator and through the callback, and the lists it cannot search.
#include "model/key.h"
#include "model/pattern.h"
#include "model/word_search.h"
#include "model/wordlist/wordlist.h"
#include "platform/dos_file.h"
#include "tests/support/temp_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using model::SearchOutcome;
using model::SearchStep;
using testing_support::TempDir;
using testing_support::WorkingDirectory;

// Every fitting entry of the dictionary list for pattern, read through the iterator.
std::vector<std::string> fits(const char* pattern, const model::KeyTable& key) {
    const auto search = std::make_unique<model::WordListSearch>();
    std::vector<std::string> found;
    if (model::openDictionarySearch(*search, pattern, key) != SearchOutcome::Opened) {
        found.push_back("(no list)");
        return found;
    }
    char entry[model::entryCapacity];
    while (model::nextFittingEntry(*search, entry)) {
        found.emplace_back(entry);
    }
    EXPECT_FALSE(model::searchHasMore(*search));
    return found;
}

class WordSearch : public ::testing::Test {
  protected:
    TempDir dir_;
    WorkingDirectory here_{dir_.path()};
};

TEST_F(WordSearch, FittingEntriesInListOrder) {
    dir_.write("03.dct", "DID\r\nTHE\r\ntot\r\nab\r\nPOP\r\nT O\r\nEYE\r\nDID\r\n");
    dir_.write("05.dct", "NEVER\r\nEERIE\r\nLEVEL\r\n");
    const model::KeyTable blank = model::emptyKey();
    model::KeyTable withE = blank;
    withE['Z' - 'A'] = 'e';
    model::KeyTable dKnown = blank;
    dKnown['X' - 'A'] = 'd';
    const struct {
        const char* name;
        const char* pattern;
        model::KeyTable key;
        std::vector<std::string> expected;
    } cases[] = {
        {"the pattern of repeats", "XQX", blank, {"DID", "tot", "POP", "EYE", "DID"}},
        {"no repeats", "XQZ", blank, {"THE"}},
        {"a letter given elsewhere is not offered", "XQX", withE, {"DID", "tot", "POP", "DID"}},
        {"a known letter must agree", "XQX", dKnown, {"DID", "DID"}},
        {"five letters", "ABCBA", blank, {"LEVEL"}},
        {"no list of that length", "ABCD", blank, {"(no list)"}},
        {"too short for a list", "A", blank, {"(no list)"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fits(c.pattern, c.key), c.expected) << c.name;
    }
}

// Lines of the pattern's length that do not fit it, count bytes in all, ending in LF or
// CR LF: they bring the bytes after them to any place of the list's buffer, and each is
// read as one entry with its line end passed over, as a word list's lines are.
std::string fillerOf(std::size_t count, const std::string& pattern) {
    const std::size_t length = pattern.size();
    char code[model::patternBufferSize];
    model::patternCode(pattern.c_str(), code);
    const bool repeats = std::string(code) != std::string("ABCDEFGHIJKLMNOPQR").substr(0, length);
    const std::string word =
        repeats ? std::string("FGHIJKLMNOPQRSTUVW").substr(0, length) : std::string(length, 'Q');
    for (std::size_t crLfLines = 0; crLfLines <= length; ++crLfLines) {
        const std::size_t rest = count - std::min(count, crLfLines * (length + 2));
        if (crLfLines * (length + 2) <= count && rest % (length + 1) == 0) {
            std::string filler;
            for (std::size_t i = 0; i < crLfLines; ++i) {
                filler += word + "\r\n";
            }
            for (std::size_t i = 0; i < rest / (length + 1); ++i) {
                filler += word + "\n";
            }
            return filler;
        }
    }
    ADD_FAILURE() << "no filler of " << count << " bytes";
    return "";
}

// The list is read in pieces of the pattern's length, a line end ends a piece early and one
// white-space character after a piece is passed over: the fits are the same wherever the
// bytes fall in the list's 64 KB buffer, across its edge too.
TEST_F(WordSearch, EntriesReadAlikeWhereverTheyFallInTheBuffer) {
    constexpr std::size_t bufferBytes = 65536;
    const model::KeyTable blank = model::emptyKey();
    model::KeyTable dKnown = blank;
    dKnown['X' - 'A'] = 'd';
    model::KeyTable eGiven = blank;
    eGiven['Z' - 'A'] = 'e';
    const struct {
        const char* name;
        const char* pattern;
        model::KeyTable key;
        std::string bytes; // begins with a letter and ends with a line end
        std::vector<std::string> expected;
    } cases[] = {
        {"lines of the pattern's length", "XQX", blank, "DID\r\nTHE\r\nPOP\r\n", {"DID", "POP"}},
        {"a longer line is read in pieces",
         "XQX",
         blank,
         "TOTDIDEYEX\r\nPOP\r\n",
         {"TOT", "DID", "EYE", "POP"}},
        {"a piece that breaks the pattern still ends at the pattern's length",
         "XQX",
         blank,
         "TOPDIDX\r\n",
         {"DID"}},
        {"a short line, and the letter after its line end is kept",
         "XQX",
         blank,
         "AB\r\nEYE\nA\nDID\r\n",
         {"EYE", "DID"}},
        {"LF, a lone CR, a tab, a blank or a form feed after a piece is passed over",
         "XQX",
         blank,
         "DID\nTOT\rPOP\tEYE ALA\fNUN\r\n",
         {"DID", "TOT", "POP", "EYE", "ALA", "NUN"}},
        {"a lone CR ends a short line", "XQX", blank, "E\rYE\rDID\r\n", {"DID"}},
        {"the white space after a short line is passed over",
         "XQX",
         blank,
         "AB\r\n EYE\r\n",
         {"EYE"}},
        {"a second white-space character starts a piece",
         "XQX",
         blank,
         "DID\r\n\r\nTOT\r\n \tDID\r\n",
         {"DID", "TOT"}},
        {"CR CR LF: the lone CR is passed over, the line end is a piece of its own",
         "XQX",
         blank,
         "DID\r\r\nTOT\r\n",
         {"DID", "TOT"}},
        {"the pattern code tells the cases apart",
         "XQX",
         blank,
         "DiD\r\ndId\r\nDId\r\n",
         {"DiD", "dId"}},
        {"a known letter must agree, either case",
         "XQX",
         dKnown,
         "TOT\r\nDID\r\ndad\r\n",
         {"DID", "dad"}},
        {"a letter given to another cipher letter is not offered",
         "XQX",
         eGiven,
         "EYE\r\nDID\r\neve\r\n",
         {"DID"}},
        {"a known letter where the pattern has it",
         "XQZ",
         eGiven,
         "THE\r\nTHO\r\nDEN\r\n",
         {"THE"}},
        {"digits, blanks and other bytes never fit",
         "XQZ",
         blank,
         "T1E\r\nT E\r\nT\xE9"
         "E\r\nTHE\r\n",
         {"THE"}},
        {"Ctrl-Z ends the list", "XQX", blank, "DID\r\nTOT\x1APOP\r\n", {"DID", "TOT"}},
        {"Ctrl-Z right after a piece with no line end",
         "XQX",
         blank,
         "DIDTOT\x1APOP\r\n",
         {"DID", "TOT"}},
        {"eighteen letters",
         "ABCDEFGHIJKLMNOPQR",
         blank,
         "ABCDEFGHIJKLMNOPQR\r\nABCDEFGHIJKLMNOPQA\r\nabcdefghijklmnopqrS\r\n",
         {"ABCDEFGHIJKLMNOPQR", "abcdefghijklmnopqr"}},
    };
    for (const auto& c : cases) {
        const std::size_t length = std::strlen(c.pattern);
        // After a line or two, and at every place across the buffer's edge.
        std::vector<std::size_t> offsets = {length + 1, length + 2, 2 * length + 3};
        for (std::size_t before = bufferBytes - length - 6; before <= bufferBytes + 2; ++before) {
            offsets.push_back(before);
        }
        for (const std::size_t before : offsets) {
            const std::string list =
                fillerOf(before, c.pattern) + c.bytes + fillerOf(bufferBytes / 2, c.pattern);
            dir_.write("list.dct", list);
            std::vector<std::string> seen;
            model::forEachFittingEntry("list.dct", c.pattern, c.key, [&](const char* entry) {
                seen.emplace_back(entry);
                return SearchStep::Continue;
            });
            EXPECT_EQ(seen, c.expected) << c.name << ", " << before << " bytes before";
        }
    }
}

// The entries as the word lists' own reading gives them, one character at a time, that
// pass the entry test: what the search must find in any list.
std::vector<std::string> fitsReadEntryByEntry(const std::string& path, const char* pattern,
                                              const model::KeyTable& key) {
    char code[model::patternBufferSize];
    char templ[model::patternBufferSize];
    model::patternCode(pattern, code);
    model::knownTemplate(pattern, templ, key);
    const auto list = std::make_unique<platform::DosFile>();
    std::vector<std::string> found;
    if (!platform::dosOpenRead(*list, path.c_str())) {
        ADD_FAILURE() << "cannot open " << path;
        return found;
    }
    char entry[model::entryCapacity];
    while (model::readWordEntry(*list, static_cast<int>(std::strlen(pattern)), entry)) {
        if (model::entryFits(code, entry, templ, key)) {
            found.emplace_back(entry);
        }
    }
    platform::dosClose(*list);
    return found;
}

// Lists of a few hundred kilobytes made of letters that fit often, line ends of every kind,
// white space, a digit and, in some, Ctrl-Z: the search finds what the entry-by-entry
// reading finds.
TEST_F(WordSearch, AnyListIsSearchedAsItIsReadEntryByEntry) {
    model::KeyTable dKnown = model::emptyKey();
    dKnown['X' - 'A'] = 'd';
    const struct {
        const char* pattern;
        model::KeyTable key;
    } searches[] = {{"XQX", model::emptyKey()},
                    {"XQZ", dKnown},
                    {"XQ", model::emptyKey()},
                    {"XQXXQZQX", model::emptyKey()},
                    {"ABCDEFGHIJKLMNOPQR", model::emptyKey()}};
    const std::string pieces[] = {"D", "I", "d", "i", "Q", "\r\n", "\n", "\r", " ", "\t", "1"};
    std::uint32_t state = 12345;
    const auto nextRandom = [&state] {
        state = state * 1103515245U + 12345U;
        return (state >> 16) & 0x7fff;
    };
    std::size_t fitsFound = 0;
    for (int listNumber = 0; listNumber < 6; ++listNumber) {
        std::string bytes;
        while (bytes.size() < 3 * 65536) {
            // Mostly lines that fit one of the patterns (a letter of either case for each of
            // its letters), some of them with one letter changed; then noise.
            const std::uint32_t kind = nextRandom() % 8;
            if (kind < 5) {
                const char* pattern = searches[nextRandom() % std::size(searches)].pattern;
                std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
                for (std::size_t i = letters.size() - 1; i > 0; --i) {
                    std::swap(letters[i], letters[nextRandom() % (i + 1)]);
                }
                std::string line;
                for (const char* c = pattern; *c != '\0'; ++c) {
                    line += letters[static_cast<std::size_t>(*c - 'A')];
                }
                if (nextRandom() % 3 == 0) {
                    line[nextRandom() % line.size()] = "DIdi"[nextRandom() % 4];
                }
                bytes += line + (kind == 0 ? "\n" : "\r\n");
            } else {
                bytes += pieces[nextRandom() % std::size(pieces)];
            }
        }
        if (listNumber % 2 == 1) {
            bytes[bytes.size() / 2 + static_cast<std::size_t>(listNumber)] = '\x1A';
        }
        const std::string path = dir_.write("random.dct", bytes);
        for (const auto& search : searches) {
            std::vector<std::string> seen;
            model::forEachFittingEntry("random.dct", search.pattern, search.key,
                                       [&](const char* entry) {
                                           seen.emplace_back(entry);
                                           return SearchStep::Continue;
                                       });
            EXPECT_EQ(seen, fitsReadEntryByEntry(path, search.pattern, search.key))
                << "list " << listNumber << ", pattern " << search.pattern;
            fitsFound += seen.size();
        }
    }
    EXPECT_GT(fitsFound, 1000U); // the lists hold fitting entries, not only noise
}

TEST_F(WordSearch, TheSearchSeesTheKeyAsItWasWhenItOpened) {
    dir_.write("03.dct", "DID\r\nTOT\r\n");
    model::KeyTable key = model::emptyKey();
    const auto search = std::make_unique<model::WordListSearch>();
    ASSERT_EQ(model::openDictionarySearch(*search, "XQX", key), SearchOutcome::Opened);
    key['A' - 'A'] = 't'; // a change after the start does not reach the search
    char entry[model::entryCapacity];
    ASSERT_TRUE(model::nextFittingEntry(*search, entry));
    EXPECT_STREQ(entry, "DID");
    ASSERT_TRUE(model::nextFittingEntry(*search, entry));
    EXPECT_STREQ(entry, "TOT");
    EXPECT_FALSE(model::nextFittingEntry(*search, entry));
}

TEST_F(WordSearch, TheCallbackSeesEveryFitUntilItStops) {
    dir_.write("03.dct", "DID\r\nTOT\r\nPOP\r\n");
    const struct {
        int stopAfter; // 0: never stop
        std::vector<std::string> expected;
    } cases[] = {{0, {"DID", "TOT", "POP"}}, {1, {"DID"}}, {2, {"DID", "TOT"}}};
    for (const auto& c : cases) {
        std::vector<std::string> seen;
        const SearchOutcome outcome =
            model::forEachDictionaryFit("XQX", model::emptyKey(), [&](const char* entry) {
                seen.emplace_back(entry);
                return static_cast<int>(seen.size()) == c.stopAfter ? SearchStep::Stop
                                                                    : SearchStep::Continue;
            });
        EXPECT_EQ(outcome, SearchOutcome::Opened);
        EXPECT_EQ(seen, c.expected) << "stop after " << c.stopAfter;
    }
}

TEST_F(WordSearch, AnyListFileByNameAndTheListsThatCannotBeSearched) {
    dir_.write("Mine.TXT", "TOT\r\nEYE\r\n");
    std::vector<std::string> seen;
    const auto collect = [&](const char* entry) {
        seen.emplace_back(entry);
        return SearchStep::Continue;
    };
    EXPECT_EQ(model::forEachFittingEntry("mine.txt", "XQX", model::emptyKey(), collect),
              SearchOutcome::Opened);
    EXPECT_EQ(seen, (std::vector<std::string>{"TOT", "EYE"}));
    seen.clear();
    EXPECT_EQ(model::forEachFittingEntry("missing.dct", "XQX", model::emptyKey(), collect),
              SearchOutcome::NoList);
    EXPECT_EQ(model::forEachFittingEntry("mine.txt", "", model::emptyKey(), collect),
              SearchOutcome::NoList);
    EXPECT_EQ(
        model::forEachFittingEntry("mine.txt", "ABCDEFGHIJKLMNOPQRS", model::emptyKey(), collect),
        SearchOutcome::NoList);
    EXPECT_TRUE(seen.empty());
}

} // namespace
