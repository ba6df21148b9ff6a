// The words of one word list as lexgrow knows them: the list read once into a set, and read
// again only when the file on disk is no longer the one read (another name, size or time).
#pragma once

#include "dictionary/adder/word_set.h"

#include <string_view>
#include <sys/stat.h>

namespace adder {

// What identifies the file read: a change of any of these means another program changed it.
struct ListIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};
    timespec changed{};
};

struct KnownList {
    bool loaded = false;
    ListIdentity identity;
    // The entries of exactly the list's length in capitals: the only ones a word can equal.
    WordSet words;
};

enum class ListState { Current, Missing };

// Makes list the current contents of the list named name (words of length letters): read
// when it has not been read yet or the file is no longer the one read. Missing when the
// list cannot be opened for reading.
ListState refreshList(KnownList& list, const char* name, int length);

bool listHolds(const KnownList& list, std::string_view word);

// After this run appended word to the list: the set and the identity follow the file, so
// the append is not taken for a change by another program.
void noteAppended(KnownList& list, std::string_view word, const char* name);

} // namespace adder
