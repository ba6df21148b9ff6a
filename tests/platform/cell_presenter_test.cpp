// The presenter of a grid of cells: after the first draw, only the cells that changed are
// sent; after invalidate or a change of size, every cell.
#include "platform/cell_presenter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Grid = platform::CellGrid<std::uint8_t>;

// The cells a draw sends, as "row,column=glyph/style".
std::vector<std::string> sent(platform::CellPresenter<std::uint8_t>& presenter, const Grid& grid) {
    std::vector<std::string> cells;
    presenter.draw(grid, [&](int row, int column, const platform::GridCell<std::uint8_t>& cell) {
        cells.push_back(std::to_string(row) + "," + std::to_string(column) + "=" +
                        static_cast<char>(cell.glyph) + "/" + std::to_string(cell.style));
    });
    return cells;
}

TEST(CellPresenter, SendsOnlyWhatChanged) {
    platform::CellPresenter<std::uint8_t> presenter;
    Grid grid(3, 2);
    grid.put(0, 0, U'a', 7);
    EXPECT_EQ(sent(presenter, grid).size(), 6u) << "the first draw sends every cell";
    EXPECT_TRUE(sent(presenter, grid).empty()) << "nothing changed";

    grid.put(1, 2, U'b', 7);  // a new character
    grid.put(0, 0, U'a', 10); // the same character in another style
    EXPECT_EQ(sent(presenter, grid), (std::vector<std::string>{"0,0=a/10", "1,2=b/7"}));
    grid.put(1, 2, U'b', 7); // put again as it was: nothing to send
    EXPECT_TRUE(sent(presenter, grid).empty());

    presenter.invalidate();
    EXPECT_TRUE(presenter.sendsAll(grid));
    EXPECT_EQ(sent(presenter, grid).size(), 6u) << "after invalidate, every cell";

    Grid wider(4, 2);
    EXPECT_TRUE(presenter.sendsAll(wider));
    EXPECT_EQ(sent(presenter, wider).size(), 8u) << "a grid of another size is sent whole";
    EXPECT_FALSE(presenter.sendsAll(wider));
}

TEST(CellGrid, WritesNothingOutsideItself) {
    Grid grid(2, 2);
    for (const auto& [row, column] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}}) {
        grid.put(row, column, U'x', 1);
    }
    grid.fill(1, 1, 5, U'y', 2);
    EXPECT_EQ(grid.rowText(0), "  ");
    EXPECT_EQ(grid.rowText(1), " y");
    grid.clear(3);
    EXPECT_EQ(grid.at(1, 1), (platform::GridCell<std::uint8_t>{U' ', 3}));
}

} // namespace
