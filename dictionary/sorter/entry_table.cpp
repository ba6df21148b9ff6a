/*
 * Keeps list lines as fixed-size entries in the caller's table: loading ends each with a newline
 * and a zero, and both the comparison and the writing stop at that newline, so the bytes behind it
 * never matter.
 */
#include "dictionary/sorter/entry_table.h"

#include <algorithm>

namespace sorter {

namespace {

// The newline (10) is compared like any other byte, so CAT comes before CATS: at the fourth byte
// 10 is less than S (83). Equal entries give false, as std::sort requires.
bool entryBefore(const Entry& a, const Entry& b) {
    for (int i = 0; i < entryBytes; ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x != y) {
            return x < y;
        }
        if (x == '\n') {
            return false;
        }
    }
    return false;
}

} // namespace

LoadResult loadEntries(platform::DosFile& list, EntryTable& table, int& count, int& badLine) {
    count = 0;
    badLine = 0;
    int c = platform::dosGetc(list);
    while (c != platform::dosEnd) {
        // Tested only when another character follows, so a list of exactly maxEntries lines still
        // loads.
        if (count == maxEntries) {
            return LoadResult::TooManyLines;
        }
        Entry& entry = table[count];
        int length = 0;
        // CR LF (read as LF), LF and a lone CR each end a line.
        while (c != platform::dosEnd && c != '\n' && c != '\r') {
            if (length == longestLine) {
                badLine = count + 1;
                return LoadResult::LineTooLong;
            }
            entry[length++] = static_cast<char>(c);
            c = platform::dosGetc(list);
        }
        // At most 18 characters come before this, so the newline lands at index 18 at the latest
        // and the zero at 19, the entry's last byte.
        entry[length++] = '\n';
        entry[length] = '\0';
        ++count;
        if (c != platform::dosEnd) {
            c = platform::dosGetc(list);
        }
    }
    return list.failed ? LoadResult::ReadFailed : LoadResult::Loaded;
}

void sortEntries(EntryTable& table, int count) {
    std::sort(table.begin(), table.begin() + count, entryBefore);
}

bool saveEntries(platform::DosFile& out, const EntryTable& table, int count) {
    for (int i = 0; i < count; ++i) {
        const Entry& entry = table[i];
        for (int k = 0; k < entryBytes; ++k) {
            if (!platform::dosPutc(out, static_cast<unsigned char>(entry[k]))) {
                return false;
            }
            if (entry[k] == '\n') {
                break;
            }
        }
    }
    return true;
}

} // namespace sorter
