// The crib's box beside the cursor's line: the word typed, how many places fit, the places
// with the chosen one marked, and the box's keys.
#include "keywright/tui/views.h"

#include <algorithm>
#include <string>

namespace tui {

namespace {

constexpr int cribBoxWidth = 44;

} // namespace

void drawCrib(const WorkbenchState& state, CellGrid& grid) {
    const CribPrompt& crib = state.crib;
    const PanelArea area = panelAreaBesideCursor(state);
    const int columns = std::min(cribBoxWidth, state.screen.width - 2);
    const int left = state.screen.width - 1 - columns;
    const std::size_t count = crib.places.size();
    const std::string title = crib.word.empty()
                                  ? std::string("crib")
                                  : "crib " + crib.word + ": " + std::to_string(count) +
                                        (count == 1 ? " place fits" : " places fit");
    drawBox(grid, area.top, left, area.rows, columns, title);
    grid.putText(area.top + 1, left + 2, "word: " + crib.word + "_", Style::Panel, columns - 4);
    const int inside = area.rows - 4; // the frame, the word and the line of keys
    const std::size_t rows = static_cast<std::size_t>(std::max(inside, 1));
    const std::size_t top = crib.chosen >= rows ? crib.chosen + 1 - rows : 0;
    for (int i = 0; i < inside; ++i) {
        const std::size_t index = top + static_cast<std::size_t>(i);
        if (index >= count) {
            break;
        }
        const CribPlaceShown& place = crib.places[index];
        const Style style = index == crib.chosen ? Style::PanelChosen : Style::Panel;
        const int row = area.top + 2 + i;
        grid.fill(row, left + 1, columns - 2, U' ', style);
        grid.putText(row, left + 2, "line " + std::to_string(place.line + 1) + ": " + place.cipher,
                     style, columns - 4);
    }
    grid.putText(area.top + area.rows - 2, left + 2, "Up/Down choose  Enter puts it  Esc closes",
                 Style::Panel, columns - 4);
}

} // namespace tui
