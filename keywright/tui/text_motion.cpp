/*
 * Moves between letters by turning a letter index into a glyph index, finding its row in the
 * layout, and searching the letters of that row or a neighbouring one. Word moves and runs need no
 * layout and compare neighbouring letters directly. The letter passed in must be a valid index
 * wherever its glyph is looked up, and the glyph indexes in letters must ascend.
 */
#include "keywright/tui/text_motion.h"

namespace tui {

std::optional<std::size_t> letterNearColumn(const CipherText& text, const TextLayout& layout,
                                            std::size_t row, std::size_t column) {
    const LayoutRow& shown = layout.rows[row];
    std::size_t first = letterAtOrAfter(text, shown.start);
    if (first >= text.letters.size() || text.letters[first] >= shown.start + shown.length) {
        return std::nullopt;
    }
    const std::size_t target = shown.start + column;
    std::size_t best = first;
    for (std::size_t i = first;
         i < text.letters.size() && text.letters[i] < shown.start + shown.length; ++i) {
        const std::size_t at = text.letters[i];
        const std::size_t distance = at > target ? at - target : target - at;
        const std::size_t bestAt = text.letters[best];
        const std::size_t bestDistance = bestAt > target ? bestAt - target : target - bestAt;
        // A tie keeps the earlier letter. With the target at 14 and letters at 12 and 15, the
        // distances are 2 and 1, so 15 wins.
        if (distance < bestDistance) {
            best = i;
        }
        // Letters past the target only get further away.
        if (at >= target) {
            break;
        }
    }
    return best;
}

std::size_t letterOnNextRow(const CipherText& text, const TextLayout& layout, std::size_t letter,
                            bool up) {
    const std::size_t glyph = text.letters[letter];
    std::size_t row = rowOfGlyph(layout, glyph);
    // Measured once from the starting row, so that skipping rows without letters does not shift
    // the column.
    const std::size_t column = glyph - layout.rows[row].start;
    while (up ? row > 0 : row + 1 < layout.rows.size()) {
        row = up ? row - 1 : row + 1;
        if (const auto found = letterNearColumn(text, layout, row, column)) {
            return *found;
        }
    }
    return letter;
}

std::size_t rowEndLetter(const CipherText& text, const TextLayout& layout, std::size_t letter,
                         bool last) {
    const std::size_t row = rowOfGlyph(layout, text.letters[letter]);
    const LayoutRow& shown = layout.rows[row];
    std::size_t at = letterAtOrAfter(text, shown.start);
    if (!last) {
        return at;
    }
    while (at + 1 < text.letters.size() && text.letters[at + 1] < shown.start + shown.length) {
        ++at;
    }
    return at;
}

std::size_t wordStartLetter(const CipherText& text, std::size_t letter, bool forward) {
    const auto& words = text.wordOfLetter;
    if (forward) {
        for (std::size_t i = letter + 1; i < words.size(); ++i) {
            if (words[i] != words[letter]) {
                return i;
            }
        }
        return letter;
    }
    std::size_t i = letter;
    // With word numbers 0, 0, 1, 1, going back from letter 2 steps to 1 and then to 0, while from
    // letter 3 it stops at 2.
    if (i > 0 && words[i - 1] != words[i]) {
        --i; // at the start of its word: go to the previous word
    }
    while (i > 0 && words[i - 1] == words[i]) {
        --i;
    }
    return i;
}

void letterRun(const CipherText& text, std::size_t letter, std::size_t& first, std::size_t& last) {
    first = letter;
    last = letter;
    // Consecutive glyph indexes alone do not prove one run: a line's glyphs begin right where the
    // previous line's end, so the line start is checked too. Letters at glyphs 3, 4 and 6 on one
    // line give the run 3 to 4.
    while (first > 0 && text.letters[first - 1] + 1 == text.letters[first] &&
           !isLineStart(text, text.letters[first])) {
        --first;
    }
    while (last + 1 < text.letters.size() && text.letters[last] + 1 == text.letters[last + 1] &&
           !isLineStart(text, text.letters[last + 1])) {
        ++last;
    }
}

} // namespace tui
