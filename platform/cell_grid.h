// The screen as a grid of cells, each a character and a style whose meaning is the face's
// (a PC attribute byte, a named style): what the faces draw into and the presenter sends.
// Nothing is ever written outside the grid.
#pragma once

#include "platform/utf8.h"

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

template <typename Style> struct GridCell {
    char32_t glyph = U' ';
    Style style{};
    bool operator==(const GridCell&) const = default;
};

template <typename Style> class CellGrid {
  public:
    using Cell = GridCell<Style>;

    CellGrid() = default;
    CellGrid(int width, int height) { resize(width, height); }

    // Every cell blank in the style's first value.
    void resize(int width, int height) {
        width_ = width < 0 ? 0 : width;
        height_ = height < 0 ? 0 : height;
        cells_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Cell{});
    }
    void clear(Style style = Style{}) { cells_.assign(cells_.size(), Cell{U' ', style}); }
    int width() const { return width_; }
    int height() const { return height_; }

    const Cell& at(int row, int column) const { return cells_[index(row, column)]; }
    // Sets one cell; outside the grid nothing happens.
    void put(int row, int column, char32_t glyph, Style style) {
        if (row >= 0 && row < height_ && column >= 0 && column < width_) {
            cells_[index(row, column)] = Cell{glyph, style};
        }
    }
    // Fills cells [column, column + count) of row.
    void fill(int row, int column, int count, char32_t glyph, Style style) {
        for (int i = 0; i < count; ++i) {
            put(row, column + i, glyph, style);
        }
    }

    // The row as UTF-8 text (for tests and diagnostics).
    std::string rowText(int row) const {
        std::string out;
        for (int column = 0; column < width_; ++column) {
            appendUtf8(out, at(row, column).glyph);
        }
        return out;
    }

  private:
    std::size_t index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(column);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Cell> cells_;
};

} // namespace platform
