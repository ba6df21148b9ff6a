// The dictionary search of the model: which entries of a list fit, in which order, through
// the iterator and through the callback, and the lists it cannot search.
#include "model/key.h"
#include "model/word_search.h"
#include "tests/support/temp_file.h"

#include <gtest/gtest.h>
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
