// The sorter's one fixed table of list lines: each entry holds one line of the list with its
// newline, then a zero. The whole list is read into it, sorted in place and written out.
#pragma once

#include "platform/dos_file.h"

#include <array>

namespace sorter {

// Far more lines than the words of one length in any English dictionary (the largest such
// lists hold some tens of thousands), so that a list grown by lexgrow, the starter lists'
// 1500 words and more, can always be sorted; the table stays one fixed block of 20 MB, of
// which only the part a list fills is ever touched.
constexpr int maxEntries = 1'000'000;
constexpr int entryBytes = 20;
constexpr int longestLine = entryBytes - 2; // characters before the newline

using Entry = std::array<char, entryBytes>;
using EntryTable = std::array<Entry, maxEntries>;

enum class LoadResult { Loaded, TooManyLines, LineTooLong, ReadFailed };

// Reads every line of list into table from entry 0 on (CR LF, LF and a lone CR each end a
// line); a last line without a line end gets its newline. count is the number of entries stored; on
// LineTooLong, badLine is the number (from 1) of the line that does not fit an entry.
LoadResult loadEntries(platform::DosFile& list, EntryTable& table, int& count, int& badLine);

// Ascending order of the entries' bytes as unsigned values, the newline included.
void sortEntries(EntryTable& table, int count);

// Writes entries 0..count-1 as they are stored, each through its newline. False when a byte
// could not be written.
bool saveEntries(platform::DosFile& out, const EntryTable& table, int count);

} // namespace sorter
