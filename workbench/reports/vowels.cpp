/*
 * Shows which cipher letters look like consonants and which like vowels. The model separates them
 * from the three count arrays before the screen is cleared. The consonants then run along the top
 * row from the cursor, while each vowel is placed by its index with its before and after counts
 * beside it.
 */
#include "workbench/reports/vowels.h"

#include "model/report_figures.h"
#include "platform/console.h"
#include "screen/screen.h"
#include "workbench/core/lines.h"
#include "workbench/core/screen_layout.h"

#include <cstdio>

namespace workbench {

namespace {

constexpr int consonantRow = 0;
// Both labels are 21 characters long, so the consonants and the first vowel column start one blank
// after the colon.
constexpr int consonantListColumn = 22;
constexpr int vowelFirstRow = 3;
constexpr int rowsPerColumn = 20; // rows 3 to 22, above the prompt row
constexpr int secondColumnOffset = 40;
constexpr int letterColumn = 22;
constexpr int countsColumn = 29;
constexpr int screenWidth = lastColumn + 1;

void drawVowel(int entry, const model::VowelFigure& vowel) {
    // Entry 23, for example, goes to row 6 of the second column, with its letter in column 62 and
    // its counts from column 69.
    const int row = vowelFirstRow + entry % rowsPerColumn;
    const int offset = entry < rowsPerColumn ? 0 : secondColumnOffset;
    screen::putChars(row, offset + letterColumn, &vowel.letter, attribute::highlight, 1);
    screen::setCursor(row, offset + countsColumn);
    char text[64];
    int length =
        std::snprintf(text, sizeof text, "%3lld | %3lld", static_cast<long long>(vowel.before),
                      static_cast<long long>(vowel.after));
    // A negative precision in "%.*s" counts as none given, so a failed format must become 0 to
    // print nothing of text.
    if (length < 0) {
        length = 0;
    }
    // The first column's widest counts end before the second column; the second column's
    // are cut at the right edge of the screen so that nothing wraps onto the next row.
    const int room = screenWidth - (offset + countsColumn);
    if (length > room) {
        length = room;
    }
    platform::consolePrintf("%.*s", length, text);
    if (offset + countsColumn + length < screenWidth) {
        platform::consolePutChar('\n');
    }
}

} // namespace

void showVowelSeparation(const model::CountArray& markedLetter,
                         const model::CountArray& beforeMarked,
                         const model::CountArray& afterMarked) {
    const model::VowelSeparation figures =
        model::vowelSeparation(markedLetter, beforeMarked, afterMarked);
    clearHome();
    screen::putString(consonantRow, 0, "Possible CONSONANTS :", attribute::highlight);
    screen::setCursor(consonantRow, consonantListColumn);
    for (int i = 0; i < figures.consonantCount; ++i) {
        platform::consolePrintf("%c ", figures.consonants[i]);
    }
    screen::putString(vowelFirstRow, 0, "Possible VOWELS     :", attribute::highlight);
    for (int i = 0; i < figures.vowelCount; ++i) {
        drawVowel(i, figures.vowels[i]);
    }
}

} // namespace workbench
