#include "keywright/tui/cell_grid.h"

#include "keywright/tui/cipher_text.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace tui {
namespace {

int oneColumn(char32_t) {
    return 1;
}

// The printable ASCII characters, blank to tilde.
constexpr unsigned char asciiFirstShown = 0x20;
constexpr unsigned char asciiLastShown = 0x7E;
constexpr char32_t cutMark = U'\u2026'; // an ellipsis

// Whether every byte of text is printable ASCII or a tab: each such byte is a cell of its
// own, shown as itself (a tab as a blank), as the cipher text's decoding shows it, so that
// the labels and messages need no decoding.
bool plainAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == '\t' || (static_cast<unsigned char>(c) >= asciiFirstShown &&
                             static_cast<unsigned char>(c) <= asciiLastShown);
    });
}

char32_t plainAsciiGlyph(char c) {
    return c == '\t' ? U' ' : static_cast<char32_t>(c);
}

// The cells of a text that is not plain ASCII: its glyphs, decoded as the cipher text's, one
// cell each, with a replacement glyph for each line break.
std::vector<char32_t> decodedCells(std::string_view text) {
    std::vector<char32_t> cells;
    const CipherText decoded = readCipherText(text, oneColumn);
    for (std::size_t line = 0; line < decoded.lines.size(); ++line) {
        for (std::size_t g = decoded.lineStart[line]; g < decoded.lineStart[line + 1]; ++g) {
            cells.push_back(decoded.glyphs[g]);
        }
        if (line + 1 < decoded.lines.size()) {
            cells.push_back(replacementGlyph);
        }
    }
    return cells;
}

// The cells of any text, plain ASCII without the decoding.
std::vector<char32_t> cellsOf(std::string_view text) {
    if (!plainAscii(text)) {
        return decodedCells(text);
    }
    std::vector<char32_t> cells;
    std::transform(text.begin(), text.end(), std::back_inserter(cells), plainAsciiGlyph);
    return cells;
}

} // namespace

int CellGrid::putText(int row, int column, std::string_view text, Style style, int maxColumns) {
    // The same decoding as the cipher text's, so that a file name or a message can never
    // carry a control character to the terminal. Characters wider than one column are
    // replaced: the writer's own check of the width is the locale's.
    const int limit = maxColumns < 0 ? width() - column : maxColumns;
    int written = 0;
    auto show = [&](char32_t glyph) {
        if (written < limit) {
            put(row, column + written, glyph, style);
            ++written;
        }
    };
    if (plainAscii(text)) {
        // Most texts put are labels and messages: cell for cell the same, without the
        // decoding's buffers.
        std::for_each(text.begin(), text.end(), [&](char c) { show(plainAsciiGlyph(c)); });
    } else {
        const std::vector<char32_t> cells = decodedCells(text);
        std::for_each(cells.begin(), cells.end(), show);
    }
    return column + written;
}

int CellGrid::putShortened(int row, int column, std::string_view text, Style style,
                           int maxColumns) {
    std::vector<char32_t> cells = cellsOf(text);
    const auto limit = static_cast<std::size_t>(maxColumns < 1 ? 0 : maxColumns);
    if (cells.size() > limit && limit > 0) {
        // The end of a name (the file's own) matters most: it gets the odd column.
        const std::size_t head = (limit - 1) / 2;
        const std::size_t tail = limit - 1 - head;
        cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(head),
                    cells.end() - static_cast<std::ptrdiff_t>(tail));
        cells.insert(cells.begin() + static_cast<std::ptrdiff_t>(head), cutMark);
    }
    cells.resize(std::min(cells.size(), limit));
    int written = 0;
    for (const char32_t glyph : cells) {
        put(row, column + written, glyph, style);
        ++written;
    }
    return column + written;
}

} // namespace tui
