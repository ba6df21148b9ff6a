#include "workbench/match/match_offers.h"

#include "model/key.h"
#include "model/word_search.h"
#include "platform/terminal.h"
#include "workbench/core/keys.h"
#include "workbench/core/lines.h"
#include "workbench/core/main_screen.h"
#include "workbench/core/screen_layout.h"

#include <cstring>
#include <memory>

namespace workbench {

namespace {

constexpr int trialCapacity = textCapacity;

// The status line of the pass, on the terminal at once: a long list shows a sign of life.
void showSearching() {
    centreLine(commandRow, "  Please wait - searching my dictionary!  ", attribute::reverse);
    platform::presentDisplay();
}

} // namespace

OfferAnswer offerMatch(const char* cipherText, char* plainText, int textLength, const char* entry,
                       KeyTable& keyTable, const char* pattern) {
    const KeyTable trialKey = model::keyWithWord(keyTable, pattern, entry);
    char trialPlain[trialCapacity];
    std::memcpy(trialPlain, plainText, static_cast<std::size_t>(textLength));
    model::applyKey(textLength, cipherText, trialPlain, trialKey);
    showKeyAndPlain(trialKey, textLength, trialPlain);
    centreLine(commandRow, "CONTINUE = space bar,  ACCEPT = 'a',  END = any other",
               attribute::normal);
    const int key = readKeyByte();
    if (key == ' ') {
        return OfferAnswer::Continue;
    }
    if (key == 'a') {
        keyTable = trialKey;
        std::memcpy(plainText, trialPlain, static_cast<std::size_t>(textLength));
        return OfferAnswer::Accept;
    }
    return OfferAnswer::End;
}

MatchOutcome searchDictionary(const char* pattern, const char* cipherText, char* plainText,
                              KeyTable& keyTable, int textLength) {
    // The list's 64 KB buffer lives on the heap for the one search.
    const auto search = std::make_unique<model::WordListSearch>();
    if (model::openDictionarySearch(*search, pattern, keyTable) != model::SearchOutcome::Opened) {
        return MatchOutcome::NoList;
    }
    blankLine(commandRow);
    // The status line is written only where it is not on the row already: before the first
    // entry, and where an offer has replaced it.
    if (model::searchHasMore(*search)) {
        showSearching();
    }
    MatchOutcome outcome = MatchOutcome::Browsed;
    char entry[model::entryCapacity];
    while (model::nextFittingEntry(*search, entry)) {
        const OfferAnswer answer =
            offerMatch(cipherText, plainText, textLength, entry, keyTable, pattern);
        if (answer == OfferAnswer::Accept) {
            outcome = MatchOutcome::Accepted;
        }
        if (answer != OfferAnswer::Continue) {
            break;
        }
        if (model::searchHasMore(*search)) {
            showSearching();
        }
    }
    model::closeSearch(*search);
    return outcome;
}

} // namespace workbench
