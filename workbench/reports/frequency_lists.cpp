#include "workbench/reports/frequency_lists.h"

#include "platform/console.h"
#include "platform/keyboard.h"
#include "screen/screen.h"
#include "workbench/core/lines.h"
#include "workbench/reports/percent_format.h"

namespace {

constexpr int rowsPerHalf = 13;
constexpr int firstRow = 3;
constexpr int halfWidth = 40;
constexpr int numberColumn = 12;
constexpr int standardColumn = 25;
// The count text may run to the column before the last of its half, which keeps room for
// the standard-order letter after a wide count and never reaches the other half.
constexpr int maxNumberText = halfWidth - numberColumn - 1;

int entryRow(int entry) {
    return firstRow + entry % rowsPerHalf;
}
int entryBase(int entry) {
    return entry < rowsPerHalf ? 0 : halfWidth;
}

// Draws "No of X's = count (percent%)" for one entry; returns the column after the numbers.
int drawEntry(int entry, char letter, std::int32_t count, std::int32_t total) {
    const int row = entryRow(entry);
    const int base = entryBase(entry);
    const char letterText[1] = {letter};
    putString(row, base, "No of", 7);
    putChars(row, base + 6, letterText, 10, 1);
    putString(row, base + 7, "'s =", 7);
    setCursor(row, base + numberColumn);
    char text[64];
    int length = formatCountAndPercent(text, sizeof text, count, total);
    if (length > maxNumberText) {
        length = maxNumberText;
    }
    platform::consolePrintf("%.*s", length, text);
    return base + numberColumn + length;
}

void emptyListNotice() {
    platform::consolePutChar('\a');
    centreLine(23, "There were no one letter words!", 10);
    platform::readConsoleByte();
}

} // namespace

void showAlphabeticalCounts(const CountArray& counts, std::int32_t total, const char* heading) {
    clearHome();
    centreLine(0, heading, 7);
    for (int i = 0; i < letterCountSize; ++i) {
        drawEntry(i, static_cast<char>('A' + i), counts[i], total);
    }
}

void showRankedCounts(const CountArray& counts, const OrderArray& order, std::int32_t total,
                      const char* standardOrder, const char* heading) {
    if (total == 0) {
        emptyListNotice();
        return;
    }
    clearHome();
    centreLine(0, heading, 7);
    for (int i = 0; i < letterCountSize; ++i) {
        const int letterIndex = order[i] >= 0 && order[i] < letterCountSize ? order[i] : 0;
        const int end = drawEntry(i, static_cast<char>('A' + letterIndex), counts[i], total);
        const int standard = entryBase(i) + standardColumn;
        // A count wide enough to reach the standard-order column pushes the letter after it.
        putChars(entryRow(i), end < standard ? standard : end, &standardOrder[i], 10, 1);
    }
}
