/*
 * Lays out, under each cipher letter, the plain letters it might stand for. The model works out
 * all the columns in one call from the frequencies, the counts, the tolerance and the key; the
 * loop then only draws them, from left to right.
 */
#include "workbench/reports/suggestions.h"

#include "model/report_figures.h"
#include "screen/screen.h"
#include "workbench/core/lines.h"
#include "workbench/core/screen_layout.h"

namespace workbench {

namespace {

constexpr int headingRow = 0;
constexpr int letterRow = 2;
constexpr int assignedRow = 3;
constexpr int firstSuggestionRow = 4;
constexpr int lastSuggestionRow = 22;
constexpr int columnWidth = 3;

} // namespace

void showSuggestions(const std::array<float, model::alphabetSize>& frequency,
                     const model::CountArray& letterCount, model::Count letterTotal,
                     double tolerance, const model::KeyTable& keyTable, const char* heading) {
    clearHome();
    centreLine(headingRow, heading, attribute::normal);
    showWaitingCursor();
    const auto columns =
        model::ideasCandidates(frequency, letterCount, letterTotal, tolerance, keyTable);
    for (int i = 0; i < model::letterCountSize; ++i) {
        // Three screen columns to a letter: C, at index 2, stands in column 6 and Z in column 75.
        const int column = columnWidth * i;
        const char cipher = static_cast<char>('A' + i);
        screen::putChars(letterRow, column, &cipher, attribute::normal, 1);
        if (columns[i].assigned) {
            screen::putString(assignedRow, column, "*", attribute::highlight);
            continue;
        }
        // Rows 4 to 22 hold 19 candidates; later ones are left out so that nothing is drawn below
        // row 22.
        const int shown = lastSuggestionRow - firstSuggestionRow + 1;
        for (int k = 0; k < columns[i].count && k < shown; ++k) {
            screen::putChars(firstSuggestionRow + k, column, &columns[i].candidates[k],
                             attribute::highlight, 1);
        }
    }
}

} // namespace workbench
