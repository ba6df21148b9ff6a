// The dictionary search of the Match command: the word list of the pattern's length read
// once from its first line, each fitting entry offered as a trial key.
#pragma once

#include "workbench/core/solver_state.h"

// Search outcomes and offer answers.
constexpr char searchDone = '1';
constexpr char searchNoList = '2';
constexpr int offerEnd = 0;
constexpr int offerAccept = 1;
constexpr int offerContinue = 2;

// Runs one search: searchDone when the list was read (however the browsing ended),
// searchNoList when it cannot be opened (the screen is then untouched). An accepted entry is
// written into keyTable and plainText, and accepted is set to true.
char searchDictionary(const char* code, const char* cipherText, char* plainText, int maxLength,
                      KeyTable& keyTable, const char* templ, const char* pattern, int textLength,
                      bool& accepted);
// Shows entry as a trial key and decipherment and asks the user: space continues, 'a'
// accepts (the trial goes into keyTable and plainText), any other key ends.
int offerMatch(const char* cipherText, char* plainText, int textLength, const char* entry,
               KeyTable& keyTable, const char* pattern);
