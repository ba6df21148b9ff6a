// The workbench's screen as a grid of cells, each a character and a style. The views draw
// into it; the terminal sends it. Nothing is ever written outside the grid, and every text
// put into it is shown as characters, never passed on as terminal commands.
#pragma once

#include "platform/cell_grid.h"

#include <cstdint>
#include <string_view>

namespace tui {

enum class Style : std::uint8_t {
    Normal,
    Title,       // the title row
    Cipher,      // a cipher letter of the text
    Plain,       // a known plain letter under the text
    Unknown,     // the placeholder of a letter not solved yet
    Same,        // another occurrence of the cursor's cipher letter
    SamePlain,   // the plain row under such an occurrence
    Cursor,      // the cursor's cipher letter and the cell under it
    Trial,       // a plain letter the chosen candidate word would give
    Label,       // labels of the panels
    Status,      // the status line
    Warning,     // a message about a failure
    KeysLine,    // the line of main keys
    Panel,       // a pop-up panel
    PanelChosen, // the chosen line of a pop-up panel
    Notice,      // the notice of a window too small
};

using Cell = platform::GridCell<Style>;

// The placeholder shown for a letter not solved yet.
constexpr char32_t unknownGlyph = U'\u00B7';

// The platform's grid of cells in the workbench's styles, with text put in as the workbench
// shows it.
class CellGrid : public platform::CellGrid<Style> {
  public:
    using platform::CellGrid<Style>::CellGrid;

    // Puts UTF-8 text from column on, at most maxColumns cells (to the grid's edge when
    // negative); control characters and invalid bytes show as '?'. Returns the column
    // after the last cell written.
    int putText(int row, int column, std::string_view text, Style style, int maxColumns = -1);
    // As putText, but a text longer than maxColumns loses its middle, shown as one ellipsis
    // (so that a long file name keeps its start and its end in view).
    int putShortened(int row, int column, std::string_view text, Style style, int maxColumns);
};

} // namespace tui
