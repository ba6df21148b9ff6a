/*
 * Breaks each line of the text into rows that are ranges of glyph indexes, without copying
 * characters, and finds the row for a glyph by binary search. The search relies on the rows being
 * in ascending order of start, which laying out the lines in turn gives.
 */
#include "keywright/tui/text_layout.h"

#include <algorithm>

namespace tui {
namespace {

void layOutLine(const std::vector<char32_t>& glyphs, std::size_t begin, std::size_t end,
                std::size_t width, std::vector<LayoutRow>& rows) {
    if (begin == end) {
        rows.push_back({begin, 0});
        return;
    }
    std::size_t pos = begin;
    while (pos < end) {
        if (end - pos <= width) {
            rows.push_back({pos, end - pos});
            return;
        }
        // The last blank that leaves the part before it within the width.
        std::size_t cut = pos + width;
        // Starting at the glyph just past the width lets a word fill the row exactly. With width
        // 5, "AB CD EF" has a blank at 5, giving rows {0, 5} and {6, 2}.
        while (cut > pos && glyphs[cut] != U' ') {
            --cut;
        }
        std::size_t shownEnd = cut;
        while (shownEnd > pos && glyphs[shownEnd - 1] == U' ') {
            --shownEnd;
        }
        if (shownEnd == pos) {
            // No blank after the first word: the word is longer than the width.
            rows.push_back({pos, width});
            pos += width;
            continue;
        }
        rows.push_back({pos, shownEnd - pos});
        pos = cut;
        while (pos < end && glyphs[pos] == U' ') {
            ++pos;
        }
    }
}

} // namespace

TextLayout layOutText(const CipherText& text, int width) {
    TextLayout layout;
    // A width of 0 would never advance past a long word.
    layout.width = std::max(width, 1);
    const std::size_t lineCount = text.lines.size();
    for (std::size_t line = 0; line < lineCount; ++line) {
        layOutLine(text.glyphs, text.lineStart[line], text.lineStart[line + 1],
                   static_cast<std::size_t>(layout.width), layout.rows);
    }
    return layout;
}

std::size_t rowOfGlyph(const TextLayout& layout, std::size_t glyph) {
    // An empty line's row shares its start with the next row; taking the last row that starts at
    // or before the glyph picks the one that holds it.
    const auto after =
        std::upper_bound(layout.rows.begin(), layout.rows.end(), glyph,
                         [](std::size_t g, const LayoutRow& row) { return g < row.start; });
    return after == layout.rows.begin() ? 0
                                        : static_cast<std::size_t>(after - layout.rows.begin()) - 1;
}

} // namespace tui
