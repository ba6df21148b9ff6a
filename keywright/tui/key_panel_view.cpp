// The panel under the text: the key both ways (cipher to plain, plain to cipher), A to Z or
// in the keyword order of the keyed alphabet it fits, and the text's letters from the
// commonest down above the usual English order and their counts.
#include "keywright/tui/views.h"
#include "model/english.h"
#include "model/letters.h"

#include <string>
#include <string_view>

namespace tui {
namespace {

constexpr int slotWidth = 3;  // one letter of the frequency rows, right-aligned
constexpr int labelWidth = 9; // the frequency rows' labels, when the window is wide enough
constexpr int keyHalfGap = 4; // between the two directions of the key

// A count in at most three columns: 999, then 1k .. 999k.
std::string shortCount(model::Count count) {
    if (count < 1000) {
        return std::to_string(count);
    }
    if (count < 999500) {
        return std::to_string((count + 500) / 1000) + "k";
    }
    return "1M+";
}

// The labels of a row of letters over a row of what they stand for, as wide as each other.
constexpr std::string_view cipherLabel = "cipher ";
constexpr std::string_view plainLabel = " plain ";

struct HalfColumns {
    int left;  // the first letter of the left half
    int right; // the first letter of the right half
};

// Labels the two halves of the key's two rows: the left half's top row top, its bottom row
// bottom; the right half the other way round. Gives where each half's letters begin.
HalfColumns drawHalfLabels(CellGrid& grid, int row, std::string_view top, std::string_view bottom) {
    const int left = 1;
    const int labelColumns = static_cast<int>(top.size());
    grid.putText(row, left, top, Style::Label);
    grid.putText(row + 1, left, bottom, Style::Label);
    const int leftLetters = left + labelColumns;
    const int right = leftLetters + model::alphabetSize + keyHalfGap;
    grid.putText(row, right, bottom, Style::Label);
    grid.putText(row + 1, right, top, Style::Label);
    return {leftLetters, right + labelColumns};
}

void drawKeyRows(const WorkbenchState& state, CellGrid& grid, int row) {
    const char cursor = cursorLetter(state);
    const auto [leftLetters, rightLetters] = drawHalfLabels(grid, row, cipherLabel, plainLabel);
    const char cursorPlain = cursor == 0 ? noLetter : state.key[cursor - 'A'];
    for (int i = 0; i < model::alphabetSize; ++i) {
        const char cipher = static_cast<char>('A' + i);
        const char plain = state.key[i];
        const bool atCursor = cipher == cursor;
        grid.put(row, leftLetters + i, static_cast<char32_t>(cipher),
                 atCursor ? Style::Cursor : Style::Cipher);
        grid.put(row + 1, leftLetters + i,
                 plain == noLetter ? unknownGlyph : static_cast<char32_t>(plain),
                 atCursor ? Style::Cursor : (plain == noLetter ? Style::Unknown : Style::Plain));
        const char letter = static_cast<char>('a' + i);
        const char owner = model::cipherLetterFor(state.key, letter);
        const bool ownerAtCursor = cursorPlain != noLetter && letter == cursorPlain;
        grid.put(row, rightLetters + i, static_cast<char32_t>(letter),
                 ownerAtCursor ? Style::Cursor : Style::Plain);
        grid.put(row + 1, rightLetters + i,
                 owner == 0 ? unknownGlyph : static_cast<char32_t>(owner),
                 ownerAtCursor ? Style::Cursor : (owner == 0 ? Style::Unknown : Style::Cipher));
    }
}

char32_t glyphOf(char letter) {
    return letter == noLetter || letter == solver::openPlace ? unknownGlyph
                                                             : static_cast<char32_t>(letter);
}

// The key both ways in keyword order: the plain alphabet's letters in their order with the
// cipher letter of each beneath, and the cipher alphabet's with the plain letter of each.
void drawKeywordOrderRows(const WorkbenchState& state, const solver::KeyedFit& fit, CellGrid& grid,
                          int row) {
    static const std::string straight = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const std::string& plainAlphabet = fit.kind == solver::KeyedKind::K2 ? straight : fit.alphabet;
    const std::string& cipherAlphabet = fit.kind == solver::KeyedKind::K1   ? straight
                                        : fit.kind == solver::KeyedKind::K4 ? fit.cipherAlphabet
                                                                            : fit.alphabet;
    const auto [leftLetters, rightLetters] = drawHalfLabels(grid, row, plainLabel, cipherLabel);
    for (std::size_t i = 0; i < model::alphabetSize; ++i) {
        const char plainUpper = plainAlphabet[i];
        const char plain =
            plainUpper == solver::openPlace ? noLetter : model::lowerCase(plainUpper);
        const char owner = plain == noLetter ? 0 : model::cipherLetterFor(state.key, plain);
        const int column = static_cast<int>(i);
        grid.put(row, leftLetters + column, glyphOf(plain),
                 plain == noLetter ? Style::Unknown : Style::Plain);
        grid.put(row + 1, leftLetters + column,
                 owner == 0 ? unknownGlyph : static_cast<char32_t>(owner),
                 owner == 0 ? Style::Unknown : Style::Cipher);
        const char cipher = cipherAlphabet[i];
        const char known = cipher == solver::openPlace
                               ? noLetter
                               : state.key[static_cast<std::size_t>(cipher - 'A')];
        grid.put(row, rightLetters + column, glyphOf(cipher),
                 cipher == solver::openPlace ? Style::Unknown : Style::Cipher);
        grid.put(row + 1, rightLetters + column, glyphOf(known),
                 known == noLetter ? Style::Unknown : Style::Plain);
    }
}

void drawFrequencyRows(const WorkbenchState& state, CellGrid& grid, int row) {
    int column = 1;
    if (grid.width() - 2 - model::alphabetSize * slotWidth >= labelWidth) {
        grid.putText(row, column, "by count", Style::Label);
        grid.putText(row + 1, column, "English", Style::Label);
        grid.putText(row + 2, column, "count", Style::Label);
        column += labelWidth;
    }
    const char cursor = cursorLetter(state);
    for (int rank = 0; rank < model::alphabetSize; ++rank) {
        const int letter = state.statistics.letterOrder[rank];
        const int slot = column + rank * slotWidth;
        const char cipher = static_cast<char>('A' + letter);
        grid.put(row, slot + slotWidth - 1, static_cast<char32_t>(cipher),
                 cipher == cursor ? Style::Cursor : Style::Cipher);
        grid.put(row + 1, slot + slotWidth - 1,
                 static_cast<char32_t>(model::englishLetterOrder[rank]), Style::Plain);
        const std::string count = shortCount(state.statistics.sortedLetterCount[rank]);
        grid.putText(row + 2, slot + slotWidth - static_cast<int>(count.size()), count,
                     Style::Normal);
    }
}

} // namespace

void drawKeyPanel(const WorkbenchState& state, CellGrid& grid) {
    const int top = state.screen.panelTop;
    const std::vector<solver::KeyedFit>& fits =
        state.keyInKeywordOrder ? state.keyed.fitsOf(state.key) : std::vector<solver::KeyedFit>{};
    if (fits.empty()) {
        drawKeyRows(state, grid, top);
    } else {
        drawKeywordOrderRows(state, fits.front(), grid, top);
    }
    drawFrequencyRows(state, grid, top + 2);
}

} // namespace tui
