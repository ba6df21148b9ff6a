#include "workbench/reports/vowels.h"

#include "platform/console.h"
#include "screen/screen.h"
#include "workbench/core/lines.h"

#include <cstdio>

namespace {

constexpr int vowelFirstRow = 3;
constexpr int rowsPerColumn = 20; // rows 3 to 22, above the prompt row
constexpr int secondColumnOffset = 40;
constexpr int letterColumn = 22;
constexpr int countsColumn = 29;

void drawVowel(int entry, int letter, std::int32_t before, std::int32_t after) {
    const int row = vowelFirstRow + entry % rowsPerColumn;
    const int offset = entry < rowsPerColumn ? 0 : secondColumnOffset;
    const char letterText = static_cast<char>('A' + letter);
    putChars(row, offset + letterColumn, &letterText, 10, 1);
    setCursor(row, offset + countsColumn);
    char text[64];
    int length = std::snprintf(text, sizeof text, "%3d | %3d", static_cast<int>(before),
                               static_cast<int>(after));
    if (length < 0) {
        length = 0;
    }
    // The first column's widest counts end before the second column; the second column's
    // are cut at the right edge of the screen so that nothing wraps onto the next row.
    const int room = 80 - (offset + countsColumn);
    if (length > room) {
        length = room;
    }
    platform::consolePrintf("%.*s", length, text);
    if (offset + countsColumn + length < 80) {
        platform::consolePutChar('\n');
    }
}

} // namespace

void showVowelSeparation(const CountArray& markedLetter, const CountArray& beforeMarked,
                         const CountArray& afterMarked) {
    clearHome();
    putString(0, 0, "Possible CONSONANTS :", 10);
    setCursor(0, 22);
    for (int i = 0; i < letterCountSize; ++i) {
        if (markedLetter[i] == 1) {
            platform::consolePrintf("%c ", 'A' + i);
        }
    }
    putString(3, 0, "Possible VOWELS     :", 10);
    int entry = 0;
    for (int i = 0; i < letterCountSize; ++i) {
        if (markedLetter[i] == 0 && (beforeMarked[i] != 0 || afterMarked[i] != 0)) {
            drawVowel(entry, i, beforeMarked[i], afterMarked[i]);
            ++entry;
        }
    }
}
