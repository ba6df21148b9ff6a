#include "workbench/core/banner.h"

#include "screen/screen.h"
#include "workbench/core/lines.h"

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
    putString(firstRow, 0, appealFirst, 7);
    const int offsets[6] = {2, 3, 4, 6, 7, 8};
    for (int k = 0; k < 6; ++k) {
        centreLine(firstRow + offsets[k], appealLines[k], 7);
    }
}

void showBanner() {
    setCursorShape(13, 13);
    centreLine(1, "                                           ", 112);
    centreLine(2, "             K E Y W R I G H T             ", 112);
    centreLine(3, "                                           ", 112);
    centreLine(4, "                Version 1.00               ", 112);
    centreLine(5, "                                           ", 112);
    centreLine(7, creditLines[0], 7);
    centreLine(8, creditLines[1], 7);
    centreLine(9, creditLines[2], 7);
    centreLine(11, creditLines[3], 7);
    showAppeal(13);
    centreLine(23, " Please wait ... I'm working hard again! ", 240);
}

void showClosingScreen() {
    clearScreen();
    centreLine(1, "Done!             .....             Whew!", 7);
    showAppeal(8);
    setCursor(22, 0);
}
