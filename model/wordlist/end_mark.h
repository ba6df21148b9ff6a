// The end-of-data mark of a word list: a byte 26 (Ctrl-Z) ends the data on reading, so
// anything after it is never read: a sort would drop it, and a word appended after it would
// never be found.
#pragma once

namespace model {

// True when the open file fd holds any byte after its first byte 26 (a single 26 as the very
// last byte is the usual end mark and gives false). Reads the file from its start with
// pread, leaving the file position alone.
bool dataAfterEndMark(int fd);

} // namespace model
