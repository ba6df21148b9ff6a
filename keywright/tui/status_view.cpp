// The status line (the last message, and the cursor letter's count at its right) and the
// line of main keys.
#include "keywright/tui/views.h"

#include <cstdio>
#include <string>

namespace tui {
namespace {

// At most 80 columns, the narrowest window the workbench draws in.
constexpr const char* mainKeys =
    " ? keys  Enter words  F1-8 reports  ^T hint  ^X solve  ^Z undo  ^S save  ^Q quit";

std::string cursorCount(const WorkbenchState& state) {
    const char cipher = cursorLetter(state);
    const model::LetterStatistics& statistics = state.statistics;
    if (cipher == 0 || statistics.letterTotal == 0) {
        return "";
    }
    const model::Count count = statistics.letterCount[cipher - 'A'];
    char share[32];
    std::snprintf(share, sizeof share, "%.1f%%",
                  static_cast<double>(count) * 100.0 / static_cast<double>(statistics.letterTotal));
    return std::string(1, cipher) + " " + std::to_string(count) + "x " + share + " ";
}

} // namespace

void drawStatus(const WorkbenchState& state, CellGrid& grid) {
    const int row = state.screen.statusRow;
    const std::string count = cursorCount(state);
    const int countColumn = grid.width() - static_cast<int>(count.size());
    const Style style = state.statusWarning ? Style::Warning : Style::Status;
    const int end = grid.putText(row, 1, state.status, style, countColumn - 2);
    grid.putShortened(row, end, state.statusName, style, countColumn - 1 - end);
    grid.putText(row, countColumn, count, Style::Label);
    grid.fill(state.screen.keysRow, 0, grid.width(), U' ', Style::KeysLine);
    grid.putText(state.screen.keysRow, 0, mainKeys, Style::KeysLine);
}

} // namespace tui
