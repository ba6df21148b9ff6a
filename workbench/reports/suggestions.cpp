#include "workbench/reports/suggestions.h"

#include "screen/screen.h"
#include "workbench/core/lines.h"

#include <cmath>

namespace {

constexpr int letterRow = 2;
constexpr int assignedRow = 3;
constexpr int firstSuggestionRow = 4;
constexpr int lastSuggestionRow = 22;

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool usedInKey(const KeyTable& keyTable, char plain) {
    for (const char entry : keyTable) {
        if (entry == plain) {
            return true;
        }
    }
    return false;
}

void suggestFor(int column, double share, const std::array<float, 26>& frequency, double tolerance,
                const KeyTable& keyTable) {
    int row = firstSuggestionRow;
    for (int j = 0; j < letterCountSize && row <= lastSuggestionRow; ++j) {
        const double difference = static_cast<double>(frequency[j]) - share;
        const char plain = static_cast<char>('a' + j);
        if (std::fabs(difference) < tolerance && !usedInKey(keyTable, plain)) {
            putChars(row, column, &plain, 10, 1);
            ++row;
        }
    }
}

} // namespace

void showSuggestions(const std::array<float, 26>& frequency, const CountArray& letterCount,
                     std::int32_t letterTotal, double tolerance, const KeyTable& keyTable,
                     const char* heading) {
    clearHome();
    centreLine(0, heading, 7);
    setCursorShape(13, 13);
    for (int i = 0; i < letterCountSize; ++i) {
        const int column = 3 * i;
        const char cipher = static_cast<char>('A' + i);
        putChars(letterRow, column, &cipher, 7, 1);
        if (isLetter(keyTable[i])) {
            putString(assignedRow, column, "*", 10);
            continue;
        }
        // A text without letters has no shares to compare: its columns stay empty.
        if (letterTotal == 0) {
            continue;
        }
        const double share =
            static_cast<double>(letterCount[i]) * 100.0 / static_cast<double>(letterTotal);
        suggestFor(column, share, frequency, tolerance, keyTable);
    }
}
