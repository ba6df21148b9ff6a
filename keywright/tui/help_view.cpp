// Every key of the workbench, in a box over the text.
#include "keywright/tui/views.h"

#include <array>
#include <string_view>

namespace tui {
namespace {

struct HelpLine {
    std::string_view keys;
    std::string_view what;
};

// These lines are text only; the keys themselves are bound in textBindings and in the modes' own
// handlers, so a change there needs one here. They are drawn in this order, and a short window
// drops the last ones first.
constexpr std::array helpLines{
    HelpLine{"a-z", "give the cursor's letter this letter, on to an open one"},
    HelpLine{"Space Del Bksp", "remove the plain letter (Backspace: the letter before)"},
    HelpLine{"Enter", "words fitting the cursor's word: Enter takes, a-z types"},
    HelpLine{"/", "find words like ?e??e or a cipher word (capitals: cipher)"},
    HelpLine{"Ctrl-W", "next set of word lists: starter, large, a --words folder"},
    HelpLine{"Ctrl-Z  Ctrl-Y", "undo, redo (every change of the key)"},
    HelpLine{"Ctrl-K", "clear the key (Ctrl-Z brings it back)"},
    HelpLine{"Ctrl-S", "append the decipherment to solution.sln"},
    HelpLine{"Ctrl-E", "export text, reading and key to NAME-solution.txt"},
    HelpLine{"F1-F8", "reports: Ideas Total All First Last Single Vowels Data"},
    HelpLine{"Esc 1-8  Alt-1-8", "the same reports, where the terminal keeps F1-F8"},
    HelpLine{"Ctrl-T", "hint: the solver's letter for the cursor's letter"},
    HelpLine{"Ctrl-X", "solve: the whole key; yours kept unless clearly wrong"},
    HelpLine{"Ctrl-O  -F  -R", "keyed alphabet: key in keyword order, fill in; a crib"},
    HelpLine{"arrows Home End", "letter before, after; line above, below; line's ends"},
    HelpLine{"Tab PgUp PgDn", "next word (Shift-Tab: previous); a screen back, on"},
    HelpLine{"mouse click", "put the cursor on a letter, or choose a listed word"},
    HelpLine{"Ctrl-Q Ctrl-C ?", "quit (the key is kept for next time); ? this list"},
};

// Exactly the length of the longest entry, "Esc 1-8  Alt-1-8"; a longer one would need a wider
// column.
constexpr int keysWidth = 16;

} // namespace

void drawHelp(const WorkbenchState& state, CellGrid& grid) {
    const int top = state.screen.textTop;
    // The box ends on the row above the status line, which stays readable.
    const int rows = state.screen.statusRow - top;
    // At most 78 columns, with two left over for the margins: a grid of 100 gives 78 starting at
    // column 11, one of 60 gives 58 starting at 1.
    const int columns = std::min(78, grid.width() - 2);
    const int left = (grid.width() - columns) / 2;
    drawBox(grid, top, left, rows, columns, "keys");
    const int inside = rows - 2;
    // All 18 lines need a box of 20 rows, counting the frame.
    for (int i = 0; i < inside && i < static_cast<int>(helpLines.size()); ++i) {
        const HelpLine& line = helpLines[i];
        grid.putText(top + 1 + i, left + 2, line.keys, Style::PanelChosen, keysWidth);
        // In a box of 78 the text starts 19 columns in and may take 57, which leaves one blank
        // before the right frame.
        grid.putText(top + 1 + i, left + 2 + keysWidth + 1, line.what, Style::Panel,
                     columns - keysWidth - 5);
    }
}

} // namespace tui
