/*
 * Walks the word list for the pattern's length, filters its entries through entryFits and offers
 * each fitting one as a trial key. A trial lives in local copies, so the caller's key and plain
 * text change only on acceptance, and every offer starts again from the same key. The walk ends at
 * the first answer other than continue, or when the list runs out.
 */
#include "workbench/match/dictionary_search.h"

#include "dictionary/wordlist/wordlist.h"
#include "platform/dos_file.h"
#include "platform/keyboard.h"
#include "workbench/core/lines.h"
#include "workbench/core/main_screen.h"
#include "workbench/match/entry_fit.h"

#include <cstring>

namespace {

constexpr int entryCapacity = 40;
// Bounds the copy of the plain text in offerMatch, so textLength must not exceed it; textCapacity,
// at 468, fits.
constexpr int trialCapacity = 470;
// Reverse video, like the workbench's other waits, and apart from the prompt and offer line
// (7) and the error notice (224).
constexpr int searchingAttribute = 112;

char lowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

platform::DosFile list;

} // namespace

int offerMatch(const char* cipherText, char* plainText, int textLength, const char* entry,
               KeyTable& keyTable, const char* pattern) {
    KeyTable trialKey = keyTable;
    char trialPlain[trialCapacity];
    std::memcpy(trialPlain, plainText, static_cast<std::size_t>(textLength));
    // Pattern and entry are read in step: "QXQ" against "did" sets Q to d, X to i and Q to d
    // again. The repeat is harmless because entryFits has already matched the letter patterns.
    for (std::size_t i = 0; pattern[i] != '\0' && entry[i] != '\0'; ++i) {
        if (pattern[i] >= 'A' && pattern[i] <= 'Z') {
            trialKey[pattern[i] - 'A'] = lowerCase(entry[i]);
        }
    }
    for (int i = 0; i < textLength; ++i) {
        const char c = cipherText[i];
        // Blanks and punctuation are not enciphered, so at those positions the trial keeps what
        // was copied from plainText.
        if (c >= 'A' && c <= 'Z') {
            trialPlain[i] = trialKey[c - 'A'];
        }
    }
    showKeyAndPlain(trialKey, textLength, cipherText, trialPlain, '\0', '\0');
    centreLine(23, "CONTINUE = space bar,  ACCEPT = 'a',  END = any other", 7);
    const int key = platform::readConsoleByte();
    if (key == ' ') {
        return offerContinue;
    }
    // Only the lower-case letter accepts; 'A' falls through and ends the search like any other
    // key.
    if (key == 'a') {
        keyTable = trialKey;
        std::memcpy(plainText, trialPlain, static_cast<std::size_t>(textLength));
        return offerAccept;
    }
    return offerEnd;
}

char searchDictionary(const char* code, const char* cipherText, char* plainText, int maxLength,
                      KeyTable& keyTable, const char* templ, const char* pattern, int textLength,
                      bool& accepted) {
    (void)maxLength;
    // Cleared before the first return, so the caller can read it even when no list was opened.
    accepted = false;
    const int length = static_cast<int>(std::strlen(code));
    const char* name = wordListName(length);
    if (name == nullptr || !platform::dosOpenRead(list, name)) {
        return searchNoList;
    }
    // Touched only after the list is open, which keeps the screen unchanged for searchNoList.
    blankLine(23);
    // The status line is written again only where an offer has replaced it: the row looks
    // the same as when it is rewritten before every entry.
    bool statusShown = false;
    char entry[entryCapacity];
    while (wordListHasEntry(list)) {
        if (!statusShown) {
            centreLine(23, "  Please wait - searching my dictionary!  ", searchingAttribute);
            statusShown = true;
        }
        readWordEntryBody(list, length, entry);
        if (!entryFits(code, entry, templ, keyTable)) {
            continue;
        }
        // The offer is about to overwrite row 23, so the waiting message must be written again if
        // the search goes on.
        statusShown = false;
        const int answer = offerMatch(cipherText, plainText, textLength, entry, keyTable, pattern);
        if (answer == offerAccept) {
            accepted = true;
        }
        // Leaves through break rather than return, so that the list is closed on this path too.
        if (answer != offerContinue) {
            break;
        }
    }
    platform::dosClose(list);
    return searchDone;
}
