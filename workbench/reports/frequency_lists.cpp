#include "workbench/reports/frequency_lists.h"

#include "model/report_figures.h"
#include "platform/console.h"
#include "screen/screen.h"
#include "workbench/core/keys.h"
#include "workbench/core/lines.h"
#include "workbench/core/screen_layout.h"

namespace workbench {

namespace {

constexpr int headingRow = 0;
constexpr int rowsPerHalf = 13;
constexpr int firstRow = 3;
constexpr int halfWidth = 40;
constexpr int letterColumn = 6;
constexpr int equalsColumn = 7;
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
int drawEntry(int entry, char letter, model::Count count, model::Count total) {
    const int row = entryRow(entry);
    const int base = entryBase(entry);
    const char letterText[1] = {letter};
    screen::putString(row, base, "No of", attribute::normal);
    screen::putChars(row, base + letterColumn, letterText, attribute::highlight, 1);
    screen::putString(row, base + equalsColumn, "'s =", attribute::normal);
    screen::setCursor(row, base + numberColumn);
    char text[64];
    int length = model::formatCountAndPercent(text, sizeof text, count, total);
    if (length > maxNumberText) {
        length = maxNumberText;
    }
    platform::consolePrintf("%.*s", length, text);
    return base + numberColumn + length;
}

void emptyListNotice() {
    platform::consolePutChar('\a');
    centreLine(commandRow, "There were no one letter words!", attribute::highlight);
    readKeyByte();
}

void showHeading(const char* heading) {
    clearHome();
    centreLine(headingRow, heading, attribute::normal);
}

} // namespace

void showAlphabeticalCounts(const model::CountArray& counts, model::Count total,
                            const char* heading) {
    showHeading(heading);
    for (int i = 0; i < model::letterCountSize; ++i) {
        drawEntry(i, static_cast<char>('A' + i), counts[i], total);
    }
}

void showRankedCounts(const model::CountArray& counts, const model::OrderArray& order,
                      model::Count total, const char* standardOrder, const char* heading) {
    if (total == 0) {
        emptyListNotice();
        return;
    }
    showHeading(heading);
    const auto figures = model::rankedFigures(counts, order, total);
    for (int i = 0; i < model::letterCountSize; ++i) {
        const int end = drawEntry(i, figures[i].letter, figures[i].count, total);
        const int standard = entryBase(i) + standardColumn;
        // A count wide enough to reach the standard-order column pushes the letter after it.
        screen::putChars(entryRow(i), end < standard ? standard : end, &standardOrder[i],
                         attribute::highlight, 1);
    }
}

} // namespace workbench
