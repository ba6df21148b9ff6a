#include "workbench/core/banner.h"

#include "screen/screen.h"
#include "workbench/core/lines.h"
#include "workbench/core/screen_layout.h"

namespace {

constexpr const char* creditLines[4] = {
    "A workbench for solving simple-substitution cryptograms by hand",
    "Counts, frequency lists, suggestions and dictionary pattern search",
    "The key is shown both ways; you make every decision",
    "Word lists 02.dct to 18.dct are read from the current directory",
};

constexpr const char* appealFirst =
    "If Keywright helps you solve a puzzle, pass it on to a friend who solves too.";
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
    putString(firstRow, 0, appealFirst, attribute::normal);
    const int offsets[6] = {2, 3, 4, 6, 7, 8};
    for (int k = 0; k < 6; ++k) {
        centreLine(firstRow + offsets[k], appealLines[k], attribute::normal);
    }
}

void showBanner() {
    showWaitingCursor();
    centreLine(1, "                                           ", attribute::reverse);
    centreLine(2, "             K E Y W R I G H T             ", attribute::reverse);
    centreLine(3, "                                           ", attribute::reverse);
    centreLine(4, "                Version 1.00               ", attribute::reverse);
    centreLine(5, "                                           ", attribute::reverse);
    centreLine(7, creditLines[0], attribute::normal);
    centreLine(8, creditLines[1], attribute::normal);
    centreLine(9, creditLines[2], attribute::normal);
    centreLine(11, creditLines[3], attribute::normal);
    showAppeal(13);
    centreLine(commandRow, " Please wait ... I'm working hard again! ", attribute::startNotice);
}

void showClosingScreen() {
    clearScreen();
    centreLine(1, "Done!             .....             Whew!", attribute::normal);
    showAppeal(8);
    setCursor(22, 0);
}
