// The candidate list, in a box beside the cursor's line: how many words fit, the words in
// list order with the chosen one marked, and the keys of the list.
#include "keywright/tui/views.h"

#include <algorithm>
#include <string>

namespace tui {

constexpr int candidateBoxWidth = 44;

void drawCandidates(const WorkbenchState& state, CellGrid& grid) {
    const CandidateList& list = state.candidates;
    const PanelArea area = panelAreaBesideCursor(state);
    const int columns = std::min(candidateBoxWidth, grid.width() - 2);
    const int left = grid.width() - 1 - columns;
    const std::size_t count = list.words.size();
    const std::string title = std::to_string(count) + (count == 1 ? " word fits " : " words fit ") +
                              list.word + " (" + list.listName + ")";
    drawBox(grid, area.top, left, area.rows, columns, title);
    const int inside = area.rows - 3; // the frame and the line of keys
    // The chosen word is always shown, whatever the window's size.
    std::size_t top = list.top;
    const std::size_t rows = static_cast<std::size_t>(std::max(inside, 1));
    if (list.chosen >= top + rows) {
        top = list.chosen + 1 - rows;
    } else if (list.chosen < top) {
        top = list.chosen;
    }
    for (int i = 0; i < inside; ++i) {
        const std::size_t index = top + static_cast<std::size_t>(i);
        if (index >= count) {
            break;
        }
        const bool chosen = index == list.chosen;
        const Style style = chosen ? Style::PanelChosen : Style::Panel;
        const int row = area.top + 1 + i;
        grid.fill(row, left + 1, columns - 2, U' ', style);
        const std::string number = std::to_string(index + 1) + ".";
        grid.putText(row, left + 2 + 6 - static_cast<int>(number.size()), number, style);
        grid.putText(row, left + 10, list.words[index], style, columns - 12);
    }
    grid.putText(area.top + area.rows - 2, left + 2, "Up/Down choose  Enter takes  Esc closes",
                 Style::Panel, columns - 4);
}

} // namespace tui
