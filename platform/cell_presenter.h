// The presenter of a grid of cells: it keeps a copy of what the terminal shows and sends only
// the cells that changed since, each through the face's painter.
#pragma once

#include "platform/cell_grid.h"

namespace platform {

template <typename Style> class CellPresenter {
  public:
    // What the terminal shows is unknown (it was cleared, resized or given back for a
    // while): the next draw sends every cell.
    void invalidate() { valid_ = false; }
    // False until the first draw after invalidate.
    bool valid() const { return valid_; }
    // True when the next draw of grid sends every cell.
    bool sendsAll(const CellGrid<Style>& grid) const {
        return !valid_ || shown_.width() != grid.width() || shown_.height() != grid.height();
    }

    // Sends the cells of grid that differ from those sent last (all of them after
    // invalidate or a change of size): paint(row, column, cell) for each.
    template <typename Paint> void draw(const CellGrid<Style>& grid, Paint&& paint) {
        const bool all = sendsAll(grid);
        if (all) {
            shown_.resize(grid.width(), grid.height());
        }
        for (int row = 0; row < grid.height(); ++row) {
            for (int column = 0; column < grid.width(); ++column) {
                const GridCell<Style>& cell = grid.at(row, column);
                if (!all && cell == shown_.at(row, column)) {
                    continue;
                }
                shown_.put(row, column, cell.glyph, cell.style);
                paint(row, column, cell);
            }
        }
        valid_ = true;
    }

  private:
    CellGrid<Style> shown_;
    bool valid_ = false;
};

} // namespace platform
