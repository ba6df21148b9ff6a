/*
 * Reads single cells and runs of cells from the live display image, and gives each test a reset
 * display with the console in screen mode, back in stream mode afterwards.
 */
#include "tests/support/screen_probe.h"

namespace testing_support {

std::string rowText(int row, int from, int to) {
    std::string text;
    for (int column = from; column <= to; ++column) {
        text.push_back(static_cast<char>(charAt(row, column)));
    }
    return text;
}

std::string trimmedRow(int row) {
    std::string text = rowText(row);
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

unsigned char charAt(int row, int column) {
    // A cell is two bytes, the character and then its attribute: row 2, column 18 is byte (160 +
    // 18) * 2 = 356, its attribute byte 357.
    return platform::video().memory[(row * 80 + column) * 2];
}

int attrAt(int row, int column) {
    return platform::video().memory[(row * 80 + column) * 2 + 1];
}

bool attrsAre(int row, int from, int to, int attribute) {
    for (int column = from; column <= to; ++column) {
        if (attrAt(row, column) != attribute) {
            return false;
        }
    }
    return true;
}

void DisplayTest::SetUp() {
    platform::resetVideo();
    platform::setConsoleMode(platform::ConsoleMode::Screen);
}

void DisplayTest::TearDown() {
    platform::setConsoleMode(platform::ConsoleMode::Stream);
}

} // namespace testing_support
