// The notice for a window smaller than the workbench needs, until it is enlarged.
#include "keywright/tui/views.h"

#include <string>

namespace tui {

void drawSmallWindowNotice(const WorkbenchState& state, CellGrid& grid) {
    grid.clear();
    const std::string lines[] = {
        "The window is " + std::to_string(state.screen.width) + "x" +
            std::to_string(state.screen.height) + ".",
        "keywright needs at least " + std::to_string(minimumWidth) + "x" +
            std::to_string(minimumHeight) + ":",
        "please enlarge it (Ctrl-Q quits).",
    };
    const int top = grid.height() / 2 - 1;
    for (int i = 0; i < 3; ++i) {
        const std::string& text = lines[i];
        const int column = std::max(0, (grid.width() - static_cast<int>(text.size())) / 2);
        grid.putText(top + i, column, text, Style::Notice);
    }
}

} // namespace tui
