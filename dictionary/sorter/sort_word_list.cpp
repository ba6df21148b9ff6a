#include "dictionary/sorter/sort_word_list.h"

#include "dictionary/sorter/entry_table.h"
#include "platform/console.h"
#include "platform/dos_file.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

constexpr std::size_t longestName = 8;

using FileName = std::array<char, longestName + 5>; // the name, the extension and a zero

EntryTable entryTable;

void buildName(FileName& out, const char* name, const char* extension) {
    std::snprintf(out.data(), out.size(), "%s%s", name, extension);
}

bool exists(const char* name) {
    platform::DosFile probe;
    if (!platform::dosOpenRead(probe, name)) {
        return false;
    }
    platform::dosClose(probe);
    return true;
}

// Step 9: the sorted table as NAME.SRT. A file that cannot be written completely is removed.
bool saveSortedCopy(const FileName& srt, int count) {
    platform::DosFile out;
    if (!platform::dosOpenWrite(out, srt.data(), true)) {
        return false;
    }
    const bool written = saveEntries(out, entryTable, count);
    const bool closed = platform::dosClose(out);
    if (written && closed) {
        return true;
    }
    ::unlink(srt.data());
    return false;
}

// Steps 10 to 13: the old backup erased, the list renamed to NAME.BAK and NAME.SRT to the
// list's own name (listPath, the file NAME.DCT was found as).
int exchangeNames(const FileName& dct, const FileName& srt, const FileName& bak,
                  const char* listPath) {
    if (exists(bak.data())) {
        platform::consolePrintf("\nErasing %s", bak.data());
        char bakPath[platform::dosPathMax];
        if (!platform::resolveDosName(bak.data(), bakPath, sizeof bakPath) ||
            ::unlink(bakPath) != 0) {
            platform::consolePrintf("\nUnable to erase %s", bak.data());
            return 1;
        }
    }
    platform::consolePrintf("\nRenaming %s to %s", dct.data(), bak.data());
    if (std::rename(listPath, bak.data()) != 0) {
        platform::consolePrintf("\nUnable to rename %s", dct.data());
        return 1;
    }
    platform::consolePrintf("\nRenaming %s to %s", srt.data(), dct.data());
    if (std::rename(srt.data(), listPath) != 0) {
        platform::consolePrintf("\nUnable to rename %s", srt.data());
        return 1;
    }
    platform::consoleWrite("\nDone ... not too bad, eh?\n\n");
    return 0;
}

// After "not exist": when a sort was stopped after the list had been renamed to its backup,
// says how to put the list back.
void explainMissingList(const FileName& dct, const FileName& srt, const FileName& bak) {
    const bool sorted = exists(srt.data());
    const bool backup = exists(bak.data());
    if (sorted && backup) {
        platform::consolePrintf("\nAn interrupted sort left the sorted list as %s and the list "
                                "before it as %s: rename %s to %s.",
                                srt.data(), bak.data(), srt.data(), dct.data());
    } else if (backup) {
        platform::consolePrintf("\nThe list's previous version is %s: rename it to %s to "
                                "restore it.",
                                bak.data(), dct.data());
    }
}

// Steps 5 to 7: the list read into the table and closed. False after a refusal.
bool readList(platform::DosFile& list, const FileName& dct, int& count) {
    platform::consolePrintf("\nReading file %s\n", dct.data());
    int badLine = 0;
    const LoadResult result = loadEntries(list, entryTable, count, badLine);
    platform::dosClose(list);
    switch (result) {
    case LoadResult::Loaded:
        return true;
    case LoadResult::TooManyLines:
        platform::consolePrintf("\nFile exceeds %d entries ... aborting process.", maxEntries);
        return false;
    case LoadResult::LineTooLong:
        platform::consolePrintf(
            "\nLine %d of %s is longer than %d characters ... aborting process.", badLine,
            dct.data(), longestLine);
        return false;
    case LoadResult::ReadFailed:
        platform::consolePrintf("\nUnable to read %s ... aborting process.", dct.data());
        return false;
    }
    return false;
}

} // namespace

int sortWordList(const char* name) {
    if (std::strlen(name) > longestName) {
        platform::consoleWrite("\nFilename ");
        platform::consoleWrite(name);
        platform::consoleWrite(" too long");
        return 1;
    }
    FileName dct{};
    FileName srt{};
    FileName bak{};
    buildName(dct, name, ".DCT");
    buildName(srt, name, ".SRT");
    buildName(bak, name, ".BAK");

    char listPath[platform::dosPathMax];
    platform::DosFile list;
    if (!platform::resolveDosName(dct.data(), listPath, sizeof listPath) ||
        !platform::dosOpenRead(list, listPath)) {
        platform::consolePrintf("File %s not exist", dct.data());
        explainMissingList(dct, srt, bak);
        return 1;
    }
    if (exists(srt.data())) {
        platform::consolePrintf("File %s already exists", srt.data());
        platform::consolePrintf("\n%s is left from an interrupted sort and %s is unchanged: "
                                "remove %s, then sort again.",
                                srt.data(), dct.data(), srt.data());
        platform::dosClose(list);
        return 1;
    }

    int count = 0;
    if (!readList(list, dct, count)) {
        return 1;
    }
    platform::consolePrintf("\nSorting %d items\n", count);
    sortEntries(entryTable, count);

    platform::consolePrintf("\nSaving as file %s\n", srt.data());
    if (!saveSortedCopy(srt, count)) {
        platform::consolePrintf("\nUnable to write %s", srt.data());
        return 1;
    }
    return exchangeNames(dct, srt, bak, listPath);
}
