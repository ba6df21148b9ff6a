// The views: each draws one part of the screen from the state into the grid, and changes
// nothing else.
#pragma once

#include "keywright/tui/cell_grid.h"
#include "keywright/tui/workbench_state.h"

#include <optional>
#include <utility>

namespace tui {

// The whole screen for the state (the grid takes the window's size).
void drawScreen(const WorkbenchState& state, CellGrid& grid);
// Where the terminal's cursor stands: on the cursor's cipher letter; none while the window
// is too small.
std::optional<std::pair<int, int>> screenCursor(const WorkbenchState& state);

// A part of the text area for a panel over the text: the rows on the larger side of the
// cursor's line, so that the cursor's line and its decipherment stay in sight.
struct PanelArea {
    int top = 0;
    int rows = 0;
};
PanelArea panelAreaBesideCursor(const WorkbenchState& state);

void drawTitle(const WorkbenchState& state, CellGrid& grid);
void drawText(const WorkbenchState& state, CellGrid& grid);
void drawKeyPanel(const WorkbenchState& state, CellGrid& grid);
void drawStatus(const WorkbenchState& state, CellGrid& grid);
void drawCandidates(const WorkbenchState& state, CellGrid& grid);
// The rows of words the candidate list shows at once, beside the cursor's line.
std::size_t candidateRows(const WorkbenchState& state);
// The word of the open candidate list shown at a screen cell, if any.
std::optional<std::size_t> candidateAtCell(const WorkbenchState& state, int row, int column);
void drawHelp(const WorkbenchState& state, CellGrid& grid);
void drawCrib(const WorkbenchState& state, CellGrid& grid);
void drawReport(const WorkbenchState& state, CellGrid& grid);
// The furthest the open report can be scrolled: its last line at the panel's foot.
std::size_t lastReportScroll(const WorkbenchState& state);
void drawSmallWindowNotice(const WorkbenchState& state, CellGrid& grid);
// A framed box with a title; the rows inside are top + 1 .. top + rows - 2.
void drawBox(CellGrid& grid, int top, int left, int rows, int columns, std::string_view title);

} // namespace tui
