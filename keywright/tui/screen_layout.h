// Where each part of the workbench's screen goes for a window size: the title row, the text
// (each row of cipher text with its decipherment beneath and a blank row after), the key and
// letter-count panel, the status line and the line of main keys.
#pragma once

namespace tui {

constexpr int minimumWidth = 80;
constexpr int minimumHeight = 24;
constexpr int rowsPerTextLine = 3; // cipher, decipherment, blank
constexpr int panelRows = 5;       // the key both ways, the counts beside English

struct ScreenLayout {
    int width = 0;
    int height = 0;
    bool tooSmall = true;
    int titleRow = 0;
    int textTop = 1;
    int textRows = 0;   // rows of the text area
    int textLines = 0;  // text rows (with their decipherment) shown at once
    int textColumn = 1; // the column of the text's first character
    int textWidth = 0;  // the width the text is wrapped to
    int panelTop = 0;
    int statusRow = 0;
    int keysRow = 0;
};

ScreenLayout screenLayoutFor(int width, int height);

} // namespace tui
