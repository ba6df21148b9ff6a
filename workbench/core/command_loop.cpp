/*
 * Reads command keys and dispatches them by two switches until the quit code arrives. The outer
 * switch handles the commands that change or save the key; the other codes go to runReport, which
 * shows a report and then has endReport wait and redraw. Key, texts and selection live in the
 * solver state, and a command that replaces the whole key must also reset the selection, because
 * later redraws are given that pair.
 */
#include "workbench/core/command_loop.h"

#include "screen/screen.h"
#include "workbench/core/key_editing.h"
#include "workbench/core/keys.h"
#include "workbench/core/lines.h"
#include "workbench/core/main_screen.h"
#include "workbench/match/match_command.h"
#include "workbench/reports/frequency_lists.h"
#include "workbench/reports/reference_data.h"
#include "workbench/reports/suggestions.h"
#include "workbench/reports/vowels.h"

#include <cstring>

namespace {

constexpr int fileNameColumn = 20;
constexpr int lastInsideColumn = 78;
constexpr int maxPatternLength = 18;

// The commonest letters of each English list, commonest first, padded to 26 characters.
constexpr char allLettersOrder[] = "etaoinsrhldcumfpgwybvkxjqz";
constexpr char firstLettersOrder[] = "taosiwhcb                 ";
constexpr char lastLettersOrder[] = "esdtnryo                  ";
constexpr char singleWordsOrder[] = "ai                        ";
// 26 letters or blanks plus the terminating null; a list typed one place short fails to compile.
static_assert(sizeof allLettersOrder == 27 && sizeof firstLettersOrder == 27 &&
              sizeof lastLettersOrder == 27 && sizeof singleWordsOrder == 27);

// The file name as typed, cut where it would reach the frame at column 79.
void showFileName(const char* fileName) {
    // Both end columns count: 78 - 20 + 1 = 59 characters fit, and a longer name loses its tail.
    const int room = lastInsideColumn - fileNameColumn + 1;
    const std::size_t length = std::strlen(fileName);
    // Compared as size_t, so the cast to int is made only for a length below 59; an empty name
    // gives 0 and is not drawn.
    const int shown = length < static_cast<std::size_t>(room) ? static_cast<int>(length) : room;
    if (shown > 0) {
        putChars(19, fileNameColumn, fileName, 10, shown);
    }
}

// A report has taken the whole screen: wait for a key, then bring the main screen back.
void endReport(SolverState& state) {
    waitAnyKey();
    // The selected pair goes along with the key and both texts, which is why commands that replace
    // the key have to blank it.
    redrawMainScreen(state.cipherText.data(), state.textLength, state.keyTable,
                     state.plainText.data(), state.selectedCipher, state.selectedPlain);
}

// A heading is put into the state first and handed on from there; '7' and the default take none
// and leave the previous one in place.
void runReport(char code, SolverState& state) {
    switch (code) {
    case '1':
        state.reportHeading = "SUGGESTIONS FOR REMAINING LETTERS.";
        showSuggestions(englishFrequency, state.letterCount, state.letterTotal,
                        static_cast<double>(state.ideasTolerance), state.keyTable,
                        state.reportHeading);
        break;
    case '2':
        state.reportHeading = "ALL LETTERS IN ALPHABETICAL ORDER.";
        showAlphabeticalCounts(state.letterCount, state.letterTotal, state.reportHeading);
        break;
    case '3':
        state.reportHeading = "ALL LETTERS IN FREQUENCY ORDER.";
        showRankedCounts(state.sortedLetterCount, state.letterOrder, state.letterTotal,
                         allLettersOrder, state.reportHeading);
        break;
    case '4':
        state.reportHeading = "ALL FIRST LETTERS IN FREQUENCY ORDER.";
        showRankedCounts(state.firstCount, state.firstOrder, state.firstTotal, firstLettersOrder,
                         state.reportHeading);
        break;
    case '5':
        state.reportHeading = "ALL LAST LETTERS IN FREQUENCY ORDER.";
        showRankedCounts(state.lastCount, state.lastOrder, state.lastTotal, lastLettersOrder,
                         state.reportHeading);
        break;
    case '6':
        state.reportHeading = "ALL SINGLE WORDS IN FREQUENCY ORDER.";
        showRankedCounts(state.singleCount, state.singleOrder, state.singleTotal, singleWordsOrder,
                         state.reportHeading);
        break;
    case '7':
        showVowelSeparation(state.markedLetter, state.beforeMarked, state.afterMarked);
        break;
    // Of the codes readCommandKey can give, '8' alone gets here, the rest being taken by the cases
    // above or in runCommandLoop.
    default:
        showReferenceData();
        break;
    }
    endReport(state);
}

void resetSelection(SolverState& state) {
    state.selectedCipher = ' ';
    state.selectedPlain = ' ';
}

} // namespace

char commandPrompt(const char* fileName) {
    putString(19, 1, "CIPHER TEXT FILE :", 7);
    showFileName(fileName);
    putString(20, 1,
              "F1 Ideas   F2 Total   F3 All      F4 First   F5 Last     F6 Single   F7 Vowels", 10);
    putString(21, 1, "F8 Data    F9 Match   F0 Select   S1 QUIT    S2 Caesar   S3 Clear    S4 Save",
              10);
    blankLine(23);
    putString(23, 1, "Command ?", 7);
    setCursor(23, 11);
    return readCommandKey();
}

void runCommandLoop(SolverState& state) {
    for (;;) {
        setCursorShape(6, 13);
        const char code = commandPrompt(state.fileName.data());
        switch (code) {
        case '~':
            // Also reached when keyboard input has ended, as readCommandKey then gives '~'; the
            // loop has no other way out.
            return;
        case '0':
            // selectLetters changes the key and the pair but not plainText, so the pair is passed
            // on with both texts for the display.
            selectLetters(state.selectedCipher, state.selectedPlain, state.keyTable);
            showKeyAndPlain(state.keyTable, state.textLength, state.cipherText.data(),
                            state.plainText.data(), state.selectedCipher, state.selectedPlain);
            break;
        case '9':
            // The pair is forgotten when matchCommand returns true; otherwise the earlier Select
            // still stands.
            if (matchCommand(state.patternText.data(), maxPatternLength, state.cipherText.data(),
                             state.plainText.data(), state.keyTable, state.textLength)) {
                resetSelection(state);
            }
            break;
        case 'a':
            caesarSweep(state.keyTable, state.cipherText.data(), state.plainText.data(),
                        state.textLength);
            // The sweep leaves a whole new alphabet as the key, so the earlier pair no longer
            // belongs to it.
            resetSelection(state);
            break;
        case 'b':
            clearKey(state.keyTable, state.plainText.data(), state.textLength, state.selectedCipher,
                     state.selectedPlain);
            break;
        case 'c':
            // The result can be dropped: on failure saveSolution has already shown its notice and
            // waited for a key.
            saveSolution(state.plainText.data(), state.textLength);
            break;
        default:
            runReport(code, state);
            break;
        }
    }
}
