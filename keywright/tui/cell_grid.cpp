#include "keywright/tui/cell_grid.h"

#include "keywright/tui/cipher_text.h"

namespace tui {
namespace {

int oneColumn(char32_t) {
    return 1;
}

} // namespace

int CellGrid::putText(int row, int column, std::string_view text, Style style, int maxColumns) {
    // The same decoding as the cipher text's, so that a file name or a message can never
    // carry a control character to the terminal. Characters wider than one column are
    // replaced: the writer's own check of the width is the locale's.
    const CipherText decoded = readCipherText(text, oneColumn);
    const int limit = maxColumns < 0 ? width() - column : maxColumns;
    int written = 0;
    for (std::size_t line = 0; line < decoded.lines.size(); ++line) {
        for (std::size_t g = decoded.lineStart[line]; g < decoded.lineStart[line + 1]; ++g) {
            if (written >= limit) {
                return column + written;
            }
            put(row, column + written, decoded.glyphs[g], style);
            ++written;
        }
        if (line + 1 < decoded.lines.size() && written < limit) {
            put(row, column + written, replacementGlyph, style);
            ++written;
        }
    }
    return column + written;
}

} // namespace tui
