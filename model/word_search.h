// The dictionary search: the entries of a word list that fit a cipher word's letter pattern
// and the key so far, in list order. Read as an iterator (open, then next until it gives
// false) to offer them one at a time, or through forEachFittingEntry to list them all.
#pragma once

#include "model/fit_plan.h"
#include "model/key.h"
#include "model/pattern.h"
#include "platform/dos_file.h"

#include <cstddef>
#include <functional>

namespace model {

// Room for one entry as read from a list (a longest word, its line end and a zero, and
// more).
constexpr std::size_t entryCapacity = 40;

enum class SearchOutcome {
    Opened, // the list is open: read its fitting entries
    NoList, // no list for the pattern's length, or the list cannot be opened
};

// One search in progress. It holds the list file with its 64 KB buffer: keep it on the heap
// or in static storage rather than on a small stack.
struct WordListSearch {
    platform::DosFile list;
    int length = 0;
    char code[patternBufferSize] = {};
    char templ[patternBufferSize] = {};
    KeyTable key{};
    FitPlan plan;
    bool open = false;
};

// Opens the list file listName (its name matched without regard to case) for pattern, the
// cipher word in capitals (2 to 18 letters, as the word lists hold), under key (copied: the
// search sees the key as it was at the start). NoList when pattern is empty or longer than
// 18 characters or the file cannot be opened.
SearchOutcome openSearch(WordListSearch& search, const char* listName, const char* pattern,
                         const KeyTable& key);
// The same with the dictionary's list for the pattern's length ("05.dct" for five letters)
// in the current directory.
SearchOutcome openDictionarySearch(WordListSearch& search, const char* pattern,
                                   const KeyTable& key);
// True while the list has lines not yet read (looks at the next character only).
bool searchHasMore(WordListSearch& search);
// Reads on to the next fitting entry and copies it into entry (entryCapacity characters,
// zero-terminated, as it stands in the list: either case). False at the end of the list.
bool nextFittingEntry(WordListSearch& search, char* entry);
// Closes the list; done by the search's end too, and harmless when closed already.
void closeSearch(WordListSearch& search);

enum class SearchStep { Continue, Stop };
using FitCallback = std::function<SearchStep(const char* entry)>;
// Calls onFit with each fitting entry of the list file listName, in list order, until onFit
// returns Stop or the list ends. NoList as for openSearch.
SearchOutcome forEachFittingEntry(const char* listName, const char* pattern, const KeyTable& key,
                                  const FitCallback& onFit);
// The same over the dictionary's list for the pattern's length.
SearchOutcome forEachDictionaryFit(const char* pattern, const KeyTable& key,
                                   const FitCallback& onFit);

} // namespace model
