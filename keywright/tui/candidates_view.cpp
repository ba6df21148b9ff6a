// The candidate list, in a box beside the cursor's line: how many words fit, the words in
// list order with the chosen one marked, and the keys of the list.
#include "keywright/tui/views.h"

#include <algorithm>
#include <string>

namespace tui {

namespace {

constexpr int candidateBoxWidth = 44;

// Where the list's box stands and which word its first row shows.
struct CandidateBox {
    PanelArea area;
    int left = 0;
    int columns = 0;
    int inside = 0; // rows of words
    std::size_t top = 0;
};

CandidateBox candidateBox(const WorkbenchState& state) {
    const CandidateList& list = state.candidates;
    CandidateBox box;
    box.area = panelAreaBesideCursor(state);
    box.columns = std::min(candidateBoxWidth, state.screen.width - 2);
    box.left = state.screen.width - 1 - box.columns;
    box.inside = box.area.rows - 3; // the frame and the line of keys
    // The chosen word is always shown, whatever the window's size.
    box.top = list.top;
    const std::size_t rows = candidateRows(state);
    if (list.chosen >= box.top + rows) {
        box.top = list.chosen + 1 - rows;
    } else if (list.chosen < box.top) {
        box.top = list.chosen;
    }
    return box;
}

} // namespace

std::size_t candidateRows(const WorkbenchState& state) {
    // The frame and the line of keys take three of the rows.
    return std::max(panelAreaBesideCursor(state).rows - 3, 1);
}

std::optional<std::size_t> candidateAtCell(const WorkbenchState& state, int row, int column) {
    const CandidateBox box = candidateBox(state);
    const int line = row - box.area.top - 1;
    if (line < 0 || line >= box.inside || column <= box.left ||
        column >= box.left + box.columns - 1) {
        return std::nullopt;
    }
    const std::size_t index = box.top + static_cast<std::size_t>(line);
    if (index >= state.candidates.words.size()) {
        return std::nullopt;
    }
    return index;
}

void drawCandidates(const WorkbenchState& state, CellGrid& grid) {
    const CandidateList& list = state.candidates;
    const CandidateBox box = candidateBox(state);
    const int left = box.left;
    const int columns = box.columns;
    const std::size_t count = list.words.size();
    const std::string title = std::to_string(count) + (count == 1 ? " word fits " : " words fit ") +
                              list.word + " (" + list.listName + ")";
    drawBox(grid, box.area.top, left, box.area.rows, columns, title);
    for (int i = 0; i < box.inside; ++i) {
        const std::size_t index = box.top + static_cast<std::size_t>(i);
        if (index >= count) {
            break;
        }
        const bool chosen = index == list.chosen;
        const Style style = chosen ? Style::PanelChosen : Style::Panel;
        const int row = box.area.top + 1 + i;
        grid.fill(row, left + 1, columns - 2, U' ', style);
        const std::string number = std::to_string(index + 1) + ".";
        grid.putText(row, left + 2 + 6 - static_cast<int>(number.size()), number, style);
        grid.putText(row, left + 10, list.words[index], style, columns - 12);
    }
    grid.putText(box.area.top + box.area.rows - 2, left + 2,
                 "Up/Down choose  Enter takes  Esc closes", Style::Panel, columns - 4);
}

} // namespace tui
