// The cipher text wrapped into rows of a given width: each line of the text is broken at
// blanks, and a word is split only when it is longer than the width. Blanks at a break are
// not shown; an empty line keeps its empty row.
#pragma once

#include "keywright/tui/cipher_text.h"

#include <cstddef>
#include <vector>

namespace tui {

struct LayoutRow {
    std::size_t start = 0;  // the glyph index of the row's first character
    std::size_t length = 0; // how many glyphs the row shows
};

struct TextLayout {
    int width = 0;
    std::vector<LayoutRow> rows;
};

TextLayout layOutText(const CipherText& text, int width);

// The row that shows glyph (for a blank dropped at a break, the row before it).
std::size_t rowOfGlyph(const TextLayout& layout, std::size_t glyph);

} // namespace tui
