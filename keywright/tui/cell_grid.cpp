#include "keywright/tui/cell_grid.h"

#include "keywright/tui/cipher_text.h"

namespace tui {
namespace {

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

int oneColumn(char32_t) {
    return 1;
}

} // namespace

void CellGrid::resize(int width, int height) {
    width_ = width < 0 ? 0 : width;
    height_ = height < 0 ? 0 : height;
    cells_.assign(static_cast<std::size_t>(width_ * height_), Cell{});
}

void CellGrid::clear(Style style) {
    cells_.assign(cells_.size(), Cell{U' ', style});
}

void CellGrid::put(int row, int column, char32_t glyph, Style style) {
    if (row < 0 || row >= height_ || column < 0 || column >= width_) {
        return;
    }
    cells_[static_cast<std::size_t>(row * width_ + column)] = Cell{glyph, style};
}

int CellGrid::putText(int row, int column, std::string_view text, Style style, int maxColumns) {
    // The same decoding as the cipher text's, so that a file name or a message can never
    // carry a control character to the terminal. Characters wider than one column are
    // replaced: the writer's own check of the width is the locale's.
    const CipherText decoded = readCipherText(text, oneColumn);
    const int limit = maxColumns < 0 ? width_ - column : maxColumns;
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

void CellGrid::fill(int row, int column, int count, char32_t glyph, Style style) {
    for (int i = 0; i < count; ++i) {
        put(row, column + i, glyph, style);
    }
}

std::string CellGrid::rowText(int row) const {
    std::string out;
    for (int column = 0; column < width_; ++column) {
        appendUtf8(out, at(row, column).glyph);
    }
    return out;
}

} // namespace tui
