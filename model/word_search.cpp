#include "model/word_search.h"

#include "dictionary/wordlist/wordlist.h"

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

bool nextFittingEntry(WordListSearch& search, char* entry) {
    while (searchHasMore(search)) {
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
