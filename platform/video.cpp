/*
 * Keeps the text display as one process-wide image of character and attribute bytes, which the
 * BIOS-style calls here change and which screenMemory hands out for direct writing. Cell changes
 * stay in that image. Cursor moves, and a scroll that blanks the whole screen, are also passed to
 * standard output when the console is in stream mode and that output is a terminal. The bell goes
 * by the mode alone.
 */
#include "platform/video.h"

#include "platform/terminal_internal.h"

#include <cstdio>
#include <unistd.h>

namespace platform {
namespace {

VideoState theVideo;
ConsoleMode theMode = ConsoleMode::Stream;
int bells = 0;
BellHook bellHook = nullptr;

// Output redirected to a file or pipe fails the isatty test, so cursor moves and clears then
// change the image alone.
bool streamIsTerminal() {
    return theMode == ConsoleMode::Stream && isatty(STDOUT_FILENO) == 1;
}

// The range is half open and counts cells, not bytes; callers keep it within 0 to 2000 (25 rows of
// 80).
void fillCells(int fromCell, int toCell, int attribute) {
    for (int cell = fromCell; cell < toCell; ++cell) {
        theVideo.memory[cell * 2] = ' ';
        theVideo.memory[cell * 2 + 1] = static_cast<std::uint8_t>(attribute);
    }
}

} // namespace

VideoState& video() {
    return theVideo;
}

// The console mode and the bell hook are left as they were.
void resetVideo() {
    theVideo = VideoState{};
    fillCells(0, screenRows * screenColumns, 7);
    bells = 0;
}

std::uint8_t* screenMemory() {
    return theVideo.memory.data();
}

void biosScrollUp(int lines, int top, int left, int bottom, int right, int fillAttribute) {
    // A rectangle that is reversed or reaches outside the screen is ignored as a whole, not
    // clipped.
    if (top < 0 || left < 0 || bottom >= screenRows || right >= screenColumns || top > bottom ||
        left > right) {
        return;
    }
    const int height = bottom - top + 1;
    if (lines <= 0 || lines >= height) {
        for (int row = top; row <= bottom; ++row) {
            fillCells(row * screenColumns + left, row * screenColumns + right + 1, fillAttribute);
        }
    } else {
        for (int row = top; row <= bottom; ++row) {
            for (int column = left; column <= right; ++column) {
                const int to = (row * screenColumns + column) * 2;
                if (row + lines <= bottom) {
                    const int from = ((row + lines) * screenColumns + column) * 2;
                    theVideo.memory[to] = theVideo.memory[from];
                    theVideo.memory[to + 1] = theVideo.memory[from + 1];
                } else {
                    theVideo.memory[to] = ' ';
                    theVideo.memory[to + 1] = static_cast<std::uint8_t>(fillAttribute);
                }
            }
        }
    }
    if (streamIsTerminal() && top == 0 && left == 0 && bottom == screenRows - 1 &&
        right == screenColumns - 1 && (lines <= 0 || lines >= height)) {
        detail::streamClearScreen();
    }
}

void biosSetCursor(int row, int column) {
    // Only the low byte is kept: row -1 becomes 255, a place off the screen where
    // biosWriteCharAttr writes nothing.
    theVideo.cursorRow = row & 0xFF;
    theVideo.cursorColumn = column & 0xFF;
    if (streamIsTerminal()) {
        detail::streamPlaceCursor(theVideo.cursorRow, theVideo.cursorColumn);
    }
}

void biosSetCursorType(int startLine, int endLine) {
    theVideo.cursorStart = startLine & 0xFF;
    theVideo.cursorEnd = endLine & 0xFF;
}

int biosVideoMode() {
    return theVideo.mode;
}

void biosWriteCharAttr(int character, int attribute) {
    if (theVideo.cursorRow >= screenRows || theVideo.cursorColumn >= screenColumns) {
        return;
    }
    const int offset = (theVideo.cursorRow * screenColumns + theVideo.cursorColumn) * 2;
    theVideo.memory[offset] = static_cast<std::uint8_t>(character);
    theVideo.memory[offset + 1] = static_cast<std::uint8_t>(attribute);
}

void setConsoleMode(ConsoleMode mode) {
    theMode = mode;
}
ConsoleMode consoleMode() {
    return theMode;
}

void ringBell() {
    ++bells;
    if (theMode == ConsoleMode::Stream) {
        std::fputc(7, stdout);
        // Flushed so that the bell sounds now and does not wait in the stdio buffer.
        std::fflush(stdout);
    } else if (bellHook != nullptr) {
        bellHook();
    }
}

int bellCount() {
    return bells;
}

void setBellHook(BellHook hook) {
    bellHook = hook;
}

} // namespace platform
