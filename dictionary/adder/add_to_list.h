// Appending a word to its list so that a failed append leaves the list as it was.
#pragma once

namespace adder {

// appendWord, and when that fails, the list's former length and last byte put back. A list
// holding data after a byte 26 (which ends what is read of it) is not appended to: false.
bool addToList(const char* listName, const char* word);

} // namespace adder
