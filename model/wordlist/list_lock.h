// The lock that keeps the two list tools from changing one word list at the same time: an
// exclusive advisory lock (flock) on the list file itself. lexgrow holds it for each look-up
// with its append, lexsort for its whole run. The lock goes with the process that holds it,
// so a killed run never leaves one behind, and no lock file is made.
#pragma once

#include "platform/dos_file.h"

#include <sys/types.h>

namespace model {

// How long a tool waits for a list that another one holds before it gives up.
constexpr int listLockWaitMilliseconds = 5000;

enum class ListLockResult {
    Locked,   // held; path names the list locked
    Missing,  // no file of the name
    NotAFile, // the name leads to a directory or a device: nothing to lock, nothing taken
    InUse,    // another program held it for the whole wait
    Failed    // the file exists but cannot be opened (errno says why)
};

struct ListLock {
    int fd = -1;
    dev_t device = 0;
    ino_t inode = 0;
    char path[platform::dosPathMax] = "";
};

// Finds the list by name (without regard to case), opens it and waits up to waitMs for its
// lock. When the name has come to mean another file by the time the lock is had (a sort put
// its new list in place), that file is locked instead.
ListLockResult lockList(const char* name, ListLock& lock, int waitMs);
// Gives the lock up (nothing when none is held).
void unlockList(ListLock& lock);

} // namespace model
