// The dictionary's word lists: one file per word length, "02.dct" to "18.dct", one word per
// line, read entry by entry and grown by appending.
#pragma once

#include "model/word_lengths.h"
#include "platform/dos_file.h"

namespace model {

// The list's file name for a word length of 2..18 ("05.dct"); nullptr for any other length.
const char* wordListName(int length);

// Whether another entry follows: false when the list is exhausted (the character looked at
// is put back otherwise).
bool wordListHasEntry(platform::DosFile& list);
// The entry itself, once wordListHasEntry said one follows: at most n characters (an LF among them
// when a line end was read) and a zero into entry, which holds at least n + 1 characters; one
// white-space character after it is dropped. CR LF, LF and a lone CR each end a line; the entry
// holds the line end as an LF.
void readWordEntryBody(platform::DosFile& list, int n, char* entry);
// The whole read of one entry; false when the list is exhausted.
bool readWordEntry(platform::DosFile& list, int n, char* entry);

// Adds word as a new last line of the list. False when the list cannot be opened for
// appending or the line cannot be written completely.
bool appendWord(const char* listName, const char* word);

} // namespace model
