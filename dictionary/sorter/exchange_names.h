// The last steps of a sort: the old backup erased, the list made the backup and the sorted
// copy made the list. Each step is announced on the console and a failed one ends the run.
#pragma once

#include <sys/stat.h>

namespace sorter {

struct SortNames {
    const char* dct;      // NAME.DCT as built from the argument
    const char* srt;      // NAME.SRT, the sorted copy, written under this name
    const char* bak;      // NAME.BAK
    const char* shownDct; // the three names as the messages show them
    const char* shownSrt;
    const char* shownBak;
    const char* listPath; // the entry NAME.DCT was found as (any case)
};

// Called once NAME.SRT has been written: erases the old NAME.BAK, makes the list the new
// backup and gives the sorted copy the list's name. The list keeps its name throughout: the
// backup is made a second name of the list before the sorted copy takes the list's name, so
// no program ever finds the name missing. When the list's name is a symbolic link, the link
// stays: the backup is a copy of the file it leads to, and that file is given the sorted
// lines. Returns the exit status: 0 after "Done", 1 after a failed step.
int exchangeNames(const SortNames& names);

} // namespace sorter
