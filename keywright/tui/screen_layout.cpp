#include "keywright/tui/screen_layout.h"

namespace tui {

ScreenLayout screenLayoutFor(int width, int height) {
    ScreenLayout layout;
    layout.width = width;
    layout.height = height;
    layout.tooSmall = width < minimumWidth || height < minimumHeight;
    layout.keysRow = height - 1;
    layout.statusRow = height - 2;
    layout.panelTop = layout.statusRow - panelRows;
    // One blank row stands between the text and the panel.
    layout.textRows = layout.panelTop - 1 - layout.textTop;
    layout.textLines = layout.textRows / rowsPerTextLine;
    layout.textWidth = width - 2 * layout.textColumn;
    return layout;
}

} // namespace tui
