// The title row: the program, the file, and how many of the text's letters are solved.
#include "keywright/tui/views.h"

#include <string>

namespace tui {

void drawTitle(const WorkbenchState& state, CellGrid& grid) {
    const int row = state.screen.titleRow;
    grid.fill(row, 0, grid.width(), U' ', Style::Title);
    const LetterProgress progress = letterProgress(state);
    const std::string right = std::to_string(progress.solved) + " of " +
                              std::to_string(progress.distinct) + " cipher letters solved ";
    const int rightColumn = grid.width() - static_cast<int>(right.size());
    const int end = grid.putText(row, 0, " keywright  ", Style::Title);
    grid.putText(row, end, state.fileName, Style::Title, rightColumn - end - 2);
    grid.putText(row, rightColumn, right, Style::Title);
}

} // namespace tui
