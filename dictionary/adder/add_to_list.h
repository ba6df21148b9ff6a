// Appending a word to its list so that a failed append leaves the list as it was.
#pragma once

// appendWord, and when that fails, the list's former length and last byte put back.
bool addToList(const char* listName, const char* word);
