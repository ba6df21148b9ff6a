/*
 * Draws the start-up banner and the closing screen, which share one appeal paragraph placed by its
 * first row. The banner is drawn from a table of centred lines without clearing the screen, while
 * the closing screen is cleared first. Neither waits for a key.
 */
#include "workbench/core/banner.h"

#include "screen/screen.h"
#include "workbench/core/lines.h"
#include "workbench/core/screen_layout.h"

namespace workbench {

namespace {

// A centred line of the banner: its row, text and attribute.
struct BannerLine {
    int row;
    const char* text;
    int attribute;
};

constexpr const char* boxBlanks = "                                           ";
// Rows 1 to 5 make one box in reverse video: the text rows carry their own padding and have to
// stay as wide as the blank rows, or the box gets ragged sides.
constexpr BannerLine bannerLines[] = {
    {1, boxBlanks, attribute::reverse},
    {2, "             K E Y W R I G H T             ", attribute::reverse},
    {3, boxBlanks, attribute::reverse},
    {4, "                Version 1.00               ", attribute::reverse},
    {5, boxBlanks, attribute::reverse},
    {7, "A workbench for solving simple-substitution cryptograms by hand", attribute::normal},
    {8, "Counts, frequency lists, suggestions and dictionary pattern search", attribute::normal},
    {9, "The key is shown both ways; you make every decision", attribute::normal},
    {11, "Word lists 02.dct to 18.dct are read from the current directory", attribute::normal},
};
// The paragraph reaches eight rows below its first, so it runs from row 13 to 21 here and from 8
// to 16 on the closing screen.
constexpr int bannerAppealRow = 13;

constexpr int closingLineRow = 1;
constexpr int closingAppealRow = 8;
constexpr int closingCursorRow = 22;

constexpr const char* appealFirst =
    "If Keywright helps you solve a puzzle, pass it on to a friend who solves too.";
// Paired by index with the six offsets in showAppeal: a line added here needs its row there and a
// new loop bound.
constexpr const char* appealLines[6] = {
    "Share it freely with clubs, classes and newspaper puzzle fans.",
    "Found a problem or a wrong figure? Please report it, with the cipher text,",
    "so that it can be put right for everyone.",
    "Ideas for better word lists are welcome too.",
    "Good luck with the puzzle in front of you,",
    "and happy solving!",
};

} // namespace

void showAppeal(int firstRow) {
    screen::putString(firstRow, 0, appealFirst, attribute::normal);
    // The rows of the centred lines below the first, a blank row after the third.
    const int offsets[6] = {2, 3, 4, 6, 7, 8};
    for (int k = 0; k < 6; ++k) {
        centreLine(firstRow + offsets[k], appealLines[k], attribute::normal);
    }
}

void showBanner() {
    showWaitingCursor();
    for (const BannerLine& line : bannerLines) {
        centreLine(line.row, line.text, line.attribute);
    }
    showAppeal(bannerAppealRow);
    // Drawn last and left standing, since the function returns without waiting.
    centreLine(commandRow, " Please wait ... I'm working hard again! ", attribute::startNotice);
}

void showClosingScreen() {
    screen::clearScreen();
    centreLine(closingLineRow, "Done!             .....             Whew!", attribute::normal);
    showAppeal(closingAppealRow);
    // Row 22 is below the paragraph's last line at row 16, so output that starts at the cursor
    // does not write over it.
    screen::setCursor(closingCursorRow, 0);
}

} // namespace workbench
