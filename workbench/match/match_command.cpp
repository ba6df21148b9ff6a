/*
 * Runs one Match from the pattern prompt through the dictionary search to a redrawn screen, and
 * reports true only for an accepted entry.
 */
#include "workbench/match/match_command.h"

#include "model/key.h"
#include "workbench/core/lines.h"
#include "workbench/core/main_screen.h"
#include "workbench/match/match_offers.h"
#include "workbench/match/pattern_entry.h"

namespace workbench {

bool matchCommand(char* patternText, int maxLength, const char* cipherText, char* plainText,
                  KeyTable& keyTable, int textLength) {
    if (!promptForPattern(patternText, maxLength)) {
        return false;
    }
    const MatchOutcome outcome =
        searchDictionary(patternText, cipherText, plainText, keyTable, textLength);
    if (outcome == MatchOutcome::NoList) {
        showNoticeAndWait("*** File does not exist. ***");
        return false;
    }
    // Done for both remaining outcomes, accepted or not, so that text and screen follow keyTable
    // rather than the last trial shown. The text must be rebuilt before the redraw that displays
    // it.
    model::applyKey(textLength, cipherText, plainText, keyTable);
    redrawMainScreen(cipherText, textLength, keyTable, plainText);
    return outcome == MatchOutcome::Accepted;
}

} // namespace workbench
