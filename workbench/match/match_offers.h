// The browsing of the Match command: each dictionary entry that fits the pattern and the key
// shown as a trial key and decipherment, until one is accepted or the user ends.
#pragma once

#include "workbench/core/solver_state.h"

namespace workbench {

enum class OfferAnswer { End, Accept, Continue };
enum class MatchOutcome {
    NoList,  // no list for the pattern's length could be opened; the screen is untouched
    Browsed, // the list was read (to its end, or until the user ended); nothing accepted
    Accepted // an entry was accepted into keyTable and plainText
};

// Runs one search for pattern (the cipher word in capitals) over the dictionary list of its
// length. "  Please wait - searching my dictionary!  " is on the terminal before the list is
// read and again after each offer passed over.
MatchOutcome searchDictionary(const char* pattern, const char* cipherText, char* plainText,
                              KeyTable& keyTable, int textLength);
// Shows entry as a trial key and decipherment and asks the user: space continues, 'a'
// accepts (the trial goes into keyTable and plainText), any other key ends.
OfferAnswer offerMatch(const char* cipherText, char* plainText, int textLength, const char* entry,
                       KeyTable& keyTable, const char* pattern);

} // namespace workbench
