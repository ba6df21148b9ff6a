/*
 * Sorts a word list by way of a second file, so that the list itself is only read until a complete
 * sorted copy exists. The names are built from the argument, the list is locked and opened, and
 * its lines go through one table shared by the reading, sorting and saving steps. The sorted copy
 * is written beside the list, and only then does exchangeNames replace the list. Each step reports
 * its own failure or has it reported by sortWordList, which then returns 1 without starting the
 * next step.
 */
#include "dictionary/sorter/sort_word_list.h"

#include "dictionary/sorter/entry_table.h"
#include "dictionary/sorter/exchange_names.h"
#include "model/wordlist/end_mark.h"
#include "model/wordlist/list_lock.h"
#include "platform/console.h"
#include "platform/dos_file.h"
#include "platform/shown_name.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace sorter {

namespace {

// Eight bytes of name, four of extension such as .DCT and the final zero fill the 13 bytes of a
// FileName exactly.
constexpr std::size_t longestName = 8;

using FileName = std::array<char, longestName + 5>; // the name, the extension and a zero

// At file scope because its 20 MB would not fit on a usual stack. Every sort in the process uses
// this one table, so two cannot run at the same time.
EntryTable entryTable;

// The three names built from the argument, and the form in which the messages show them.
struct Names {
    FileName dct{};
    FileName srt{};
    FileName bak{};
    std::string shownDct;
    std::string shownSrt;
    std::string shownBak;
};

// snprintf cuts off what does not fit, so the caller must have checked the name's length first.
void buildName(FileName& out, const char* name, const char* extension) {
    std::snprintf(out.data(), out.size(), "%s%s", name, extension);
}

// True only when the file can be opened for reading; the probe is closed again at once.
bool exists(const char* name) {
    platform::DosFile probe;
    if (!platform::dosOpenRead(probe, name)) {
        return false;
    }
    platform::dosClose(probe);
    return true;
}

// stat follows symbolic links, so a link to a directory counts as one.
bool isDirectory(const char* path) {
    struct stat st {};
    return ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

// Writes the sorted table as NAME.SRT, with the owner and permission bits of the list. A
// file that cannot be written completely is removed.
bool saveSortedCopy(const FileName& srt, int count, const struct stat& list) {
    platform::DosFile out;
    if (!platform::dosOpenWrite(out, srt.data(), true)) {
        return false;
    }
    const bool written = saveEntries(out, entryTable, count);
    // Another owner can only be given by the superuser; the permission bits are kept always.
    [[maybe_unused]] const int owned = ::fchown(out.fd, list.st_uid, list.st_gid);
    // Set after fchown, because a change of owner can clear the set-user-ID and set-group-ID bits,
    // which the mask 07777 includes.
    const bool mode = ::fchmod(out.fd, list.st_mode & 07777) == 0;
    // Closed before the results are tested, so that the file is closed on every path, and a failed
    // close counts as a failed write.
    const bool closed = platform::dosClose(out);
    if (written && mode && closed) {
        return true;
    }
    ::unlink(srt.data());
    return false;
}

// After "not exist": when a sort was stopped after the list had been renamed to its backup,
// says how to put the list back.
void explainMissingList(const Names& names) {
    // With both files present the sorted copy can simply take the list's name; with the backup
    // alone only the previous version can be restored. A sorted copy without a backup gets no
    // advice.
    const bool sorted = exists(names.srt.data());
    const bool backup = exists(names.bak.data());
    if (sorted && backup) {
        platform::consolePrintf("\nAn interrupted sort left the sorted list as %s and the list "
                                "before it as %s: rename %s to %s.",
                                names.shownSrt.c_str(), names.shownBak.c_str(),
                                names.shownSrt.c_str(), names.shownDct.c_str());
    } else if (backup) {
        platform::consolePrintf("\nThe list's previous version is %s: rename it to %s to "
                                "restore it.",
                                names.shownBak.c_str(), names.shownDct.c_str());
    }
}

// Finds the list, locks it against lexgrow and opens it. False
// after a refusal, which has been reported.
bool openList(const Names& names, model::ListLock& lock, platform::DosFile& list) {
    const model::ListLockResult locked =
        model::lockList(names.dct.data(), lock, model::listLockWaitMilliseconds);
    // Copied at once, because the calls made before the message is printed may change errno.
    const int reason = errno;
    switch (locked) {
    case model::ListLockResult::Locked:
        // Opens the path the lock was taken on, not the name as built, since the list may be
        // stored under a name in another case.
        if (platform::dosOpenRead(list, lock.path)) {
            return true;
        }
        platform::consolePrintf("File %s cannot be read (%s)", names.shownDct.c_str(),
                                std::strerror(errno));
        return false;
    case model::ListLockResult::InUse:
        platform::consolePrintf("File %s is in use by another program ... aborting process.",
                                names.shownDct.c_str());
        return false;
    // No errno is used here: a directory gets the system's text for EISDIR, anything else a fixed
    // phrase.
    case model::ListLockResult::NotAFile:
        platform::consolePrintf("File %s cannot be read (%s)", names.shownDct.c_str(),
                                isDirectory(lock.path) ? std::strerror(EISDIR)
                                                       : "not a regular file");
        return false;
    case model::ListLockResult::Failed:
        platform::consolePrintf("File %s cannot be read (%s)", names.shownDct.c_str(),
                                std::strerror(reason));
        return false;
    // Leaves the switch for the message below, the one refusal that may be followed by advice on
    // recovery.
    case model::ListLockResult::Missing:
        break;
    }
    platform::consolePrintf("File %s not exist", names.shownDct.c_str());
    explainMissingList(names);
    return false;
}

// Reads the list into the table and closes it. False after a refusal.
bool readList(platform::DosFile& list, const Names& names, int& count) {
    platform::consolePrintf("\nReading file %s\n", names.shownDct.c_str());
    // Checked before loading, because reading ends at the Ctrl-Z: the lines behind it would be
    // absent from the sorted copy and so from the list that replaces this one.
    if (model::dataAfterEndMark(list.fd)) {
        platform::dosClose(list);
        platform::consolePrintf("\nFile %s holds data after a Ctrl-Z (byte 26), which ends "
                                "the list ... aborting process.",
                                names.shownDct.c_str());
        return false;
    }
    int badLine = 0;
    const LoadResult result = loadEntries(list, entryTable, count, badLine);
    // Closed before the result is examined, so that no outcome leaves the list open; the caller
    // must not use it afterwards.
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
            names.shownDct.c_str(), longestLine);
        return false;
    case LoadResult::ReadFailed:
        platform::consolePrintf("\nUnable to read %s ... aborting process.",
                                names.shownDct.c_str());
        return false;
    }
    return false;
}

} // namespace

int sortWordList(const char* name) {
    const bool terminal = platform::outputIsTerminal();
    // Must come before the names are built. A ten-letter name such as DICTIONARY would be cut to
    // DICTIONARY.D, the 12 characters that fit, and would name a different file.
    if (std::strlen(name) > longestName) {
        platform::consoleWrite("\nFilename ");
        platform::consoleWrite(platform::shownName(name, terminal).c_str());
        platform::consoleWrite(" too long");
        return 1;
    }
    Names names;
    buildName(names.dct, name, ".DCT");
    buildName(names.srt, name, ".SRT");
    buildName(names.bak, name, ".BAK");
    names.shownDct = platform::shownName(names.dct.data(), terminal);
    names.shownSrt = platform::shownName(names.srt.data(), terminal);
    names.shownBak = platform::shownName(names.bak.data(), terminal);

    model::ListLock lock;
    platform::DosFile list;
    if (!openList(names, lock, list)) {
        return 1;
    }
    // Taken while the list is still open, since readList closes it; the sorted copy later gets its
    // owner and permission bits from here.
    struct stat listStat {};
    ::fstat(list.fd, &listStat);
    // A leftover sorted copy stops the run before anything is read or written, leaving it to the
    // user to decide what becomes of that file.
    if (exists(names.srt.data())) {
        platform::consolePrintf("File %s already exists", names.shownSrt.c_str());
        platform::consolePrintf("\n%s is left from an interrupted sort and %s is unchanged: "
                                "remove %s, then sort again.",
                                names.shownSrt.c_str(), names.shownDct.c_str(),
                                names.shownSrt.c_str());
        platform::dosClose(list);
        return 1;
    }

    int count = 0;
    if (!readList(list, names, count)) {
        return 1;
    }
    platform::consolePrintf("\nSorting %d items\n", count);
    sortEntries(entryTable, count);

    platform::consolePrintf("\nSaving as file %s\n", names.shownSrt.c_str());
    // A failure up to this point leaves the list and its old backup as they were.
    if (!saveSortedCopy(names.srt, count, listStat)) {
        platform::consolePrintf("\nUnable to write %s", names.shownSrt.c_str());
        return 1;
    }
    // Holds only pointers into names and lock, so both must outlive the call to exchangeNames.
    const SortNames sortNames{
        names.dct.data(),       names.srt.data(),       names.bak.data(), names.shownDct.c_str(),
        names.shownSrt.c_str(), names.shownBak.c_str(), lock.path};
    const int status = exchangeNames(sortNames);
    // Unlocked only after the exchange, so that the lock covers the whole span from reading the
    // old lines to putting the sorted ones in their place.
    model::unlockList(lock);
    return status;
}

} // namespace sorter
