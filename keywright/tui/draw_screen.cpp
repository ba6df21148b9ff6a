/*
 * Paints one frame of the state into the grid and works out which cells the cursor and the panels
 * beside it take. The fixed parts are drawn first and an open list or panel last, so that it lies
 * on top. The panel's place is derived from the cursor's cell, so both follow the same scrolling.
 */
#include "keywright/tui/views.h"

#include <algorithm>

namespace tui {

void drawScreen(const WorkbenchState& state, CellGrid& grid) {
    grid.resize(state.screen.width, state.screen.height);
    if (state.screen.tooSmall) {
        drawSmallWindowNotice(state, grid);
        return;
    }
    drawTitle(state, grid);
    drawText(state, grid);
    drawKeyPanel(state, grid);
    drawStatus(state, grid);
    switch (state.mode) {
    case Mode::Candidates:
        drawCandidates(state, grid);
        break;
    case Mode::Help:
        drawHelp(state, grid);
        break;
    case Mode::Report:
        drawReport(state, grid);
        break;
    case Mode::Crib:
        drawCrib(state, grid);
        break;
    case Mode::Text:
    case Mode::Pattern:
        break;
    }
}

std::optional<std::pair<int, int>> screenCursor(const WorkbenchState& state) {
    if (state.screen.tooSmall || !hasLetters(state) || state.mode == Mode::Help) {
        return std::nullopt;
    }
    const std::size_t row = cursorRow(state);
    // Must come before the subtraction: the values are unsigned, and a row above the window would
    // wrap to a huge line number.
    if (row < state.top) {
        return std::nullopt;
    }
    const std::size_t line = row - state.top;
    if (line >= static_cast<std::size_t>(state.screen.textLines)) {
        return std::nullopt;
    }
    // Both are glyph indexes: a letter at glyph 85 in a row that starts at 80 stands in column 5
    // of the text.
    const std::size_t column = state.text.letters[state.cursor] - state.layout.rows[row].start;
    return std::pair{state.screen.textTop + static_cast<int>(line) * rowsPerTextLine,
                     state.screen.textColumn + static_cast<int>(column)};
}

PanelArea panelAreaBesideCursor(const WorkbenchState& state) {
    const ScreenLayout& screen = state.screen;
    const int used = screen.textLines * rowsPerTextLine;
    const auto cursor = screenCursor(state);
    if (!cursor) {
        // With no cursor to keep clear of, the panel may take the whole text area.
        return {screen.textTop, used};
    }
    const int above = cursor->first - screen.textTop;
    // The lower area begins on the last screen row of the cursor's text line. The larger side is
    // chosen, and a tie goes below.
    const int belowTop = cursor->first + rowsPerTextLine - 1;
    const int below = screen.textTop + used - belowTop;
    if (below >= above) {
        return {belowTop, below};
    }
    return {screen.textTop, above};
}

void drawBox(CellGrid& grid, int top, int left, int rows, int columns, std::string_view title) {
    const int right = left + columns - 1;
    const int bottom = top + rows - 1;
    for (int row = top; row <= bottom; ++row) {
        grid.fill(row, left, columns, U' ', Style::Panel);
        grid.put(row, left, U'\u2502', Style::Panel);
        grid.put(row, right, U'\u2502', Style::Panel);
    }
    // The edges overwrite the ends of the side lines, the corners follow, and the title comes last
    // over the top edge.
    grid.fill(top, left + 1, columns - 2, U'\u2500', Style::Panel);
    grid.fill(bottom, left + 1, columns - 2, U'\u2500', Style::Panel);
    grid.put(top, left, U'\u250C', Style::Panel);
    grid.put(top, right, U'\u2510', Style::Panel);
    grid.put(bottom, left, U'\u2514', Style::Panel);
    grid.put(bottom, right, U'\u2518', Style::Panel);
    if (!title.empty()) {
        const int end = grid.putText(top, left + 2, " ", Style::Panel, 1);
        // Six columns stay free for the corners, a piece of edge at each side and the two blanks:
        // a box 44 wide leaves 38 for the title.
        const int after = grid.putText(top, end, title, Style::Panel, std::max(columns - 6, 0));
        grid.putText(top, after, " ", Style::Panel, 1);
    }
}

} // namespace tui
