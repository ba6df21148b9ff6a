/*
 * Paints one fixed screen from the model's tables of English: common short words, the shapes of
 * two-letter words and the vowel succession table. Each screen line is first built as one string
 * and then put at a fixed row, so the row constants alone keep the blocks apart. A longer word
 * table grows downward without a check against the block below it.
 */
#include "workbench/reports/reference_data.h"

#include "model/english.h"
#include "screen/screen.h"
#include "workbench/core/lines.h"
#include "workbench/core/screen_layout.h"

#include <cstddef>
#include <cstdio>
#include <string>

namespace workbench {

namespace {

constexpr int twoLetterTitleRow = 0;
// Rows 2 and 3 lie above the shapes line, so 12 words a row leaves room for 24.
constexpr int firstTwoLetterRow = 2;
constexpr int twoLetterWordsPerRow = 12;
constexpr int shapesRow = 4;
constexpr int threeLetterTitleRow = 6;
// Rows 8 to 12 are free before the vowel title, room for 55 words at 11 a row.
constexpr int firstThreeLetterRow = 8;
constexpr int threeLetterWordsPerRow = 11;
constexpr int vowelTitleRow = 13;
constexpr int vowelHeaderRow = 15;
constexpr int firstVowelRow = 17;

// count words from first, two blanks between them.
template <std::size_t N>
std::string wordRow(const std::array<const char*, N>& words, std::size_t first, std::size_t count) {
    std::string row;
    // The test against N lets the last row run short when the words do not fill it.
    for (std::size_t i = first; i < first + count && i < N; ++i) {
        if (!row.empty()) {
            row += "  ";
        }
        row += words[i];
    }
    return row;
}

template <std::size_t N>
void showWordRows(int firstRow, const std::array<const char*, N>& words, std::size_t perRow) {
    // With 12 words a row, the word at index 12 opens the second line, at firstRow + 1.
    for (std::size_t first = 0, row = 0; first < N; first += perRow, ++row) {
        screen::putString(firstRow + static_cast<int>(row), 0,
                          wordRow(words, first, perRow).c_str(), attribute::highlight);
    }
}

void showShapes() {
    std::string line = "All of the form  ";
    for (const char* shape : model::twoLetterWordShapes) {
        line += "  ";
        line += shape;
    }
    screen::putString(shapesRow, 0, line.c_str(), attribute::normal);
}

void showVowelTable() {
    screen::putString(vowelTitleRow, 0, "Successive Vowel Frequency Table", attribute::normal);
    std::string header;
    for (int k = 0; k < 6; ++k) {
        header += "      ";
        header += model::tableVowels[k];
    }
    screen::putString(vowelHeaderRow, 0, header.c_str(), attribute::normal);
    // A row is its vowel in column 0 followed by cells 7 wide, so the first cell covers columns 1
    // to 7 with its decimal point in column 6, right under the first heading vowel.
    for (int first = 0; first < 6; ++first) {
        std::string row(1, model::tableVowels[first]);
        for (const float share : model::successiveVowelShare[first]) {
            char cell[16];
            std::snprintf(cell, sizeof cell, "%7.1f", static_cast<double>(share));
            row += cell;
        }
        screen::putString(firstVowelRow + first, 0, row.c_str(), attribute::highlight);
    }
}

} // namespace

void showReferenceData() {
    clearHome();
    screen::putString(
        twoLetterTitleRow, 0,
        "The commonest TWO letter words (in order of appearance) are :", attribute::normal);
    showWordRows(firstTwoLetterRow, model::commonTwoLetterWords, twoLetterWordsPerRow);
    showShapes();
    screen::putString(
        threeLetterTitleRow, 0,
        "The commonest THREE letter words (in order of appearance) are :", attribute::normal);
    showWordRows(firstThreeLetterRow, model::commonThreeLetterWords, threeLetterWordsPerRow);
    showVowelTable();
}

} // namespace workbench
