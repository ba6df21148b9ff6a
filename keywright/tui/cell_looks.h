// How the workbench's styles look on the terminal: colours where it has them, attributes
// alone where it has not.
#pragma once

#include "keywright/tui/cell_grid.h"
#include "platform/window_terminal.h"

#include <span>

namespace tui {

// The colours of the workbench's looks, for the terminal to set up.
std::span<const platform::ColourPair> palette();

platform::CellLook lookOf(Style style, bool colours);

// The grid as the terminal is to show it.
void lookGrid(const CellGrid& grid, bool colours, platform::CellGrid<platform::CellLook>& shown);

} // namespace tui
