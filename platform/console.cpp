/*
 * Puts characters on standard output or into the cells of screen memory, as consoleMode() tells.
 * consolePrintf formats into a buffer and hands it to consoleWrite, which in stream mode writes
 * whole runs of bytes and otherwise passes characters one at a time to consolePutChar. The screen
 * path reads and moves the cursor held in video(), so text goes on where the last call left it.
 */
#include "platform/console.h"

#include "platform/video.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace platform {
namespace {

void scrollOneLine() {
    biosScrollUp(1, 0, 0, screenRows - 1, screenColumns - 1, 7);
}

void screenPutChar(unsigned char c) {
    VideoState& v = video();
    if (v.cursorRow >= screenRows) {
        v.cursorRow = screenRows - 1;
    }
    if (v.cursorColumn >= screenColumns) {
        v.cursorColumn = screenColumns - 1;
    }
    switch (c) {
    case 7:
        ringBell();
        return;
    case 8:
        if (v.cursorColumn > 0) {
            --v.cursorColumn;
        }
        return;
    case 13:
        v.cursorColumn = 0;
        return;
    case 10:
        v.cursorColumn = 0;
        if (++v.cursorRow >= screenRows) {
            scrollOneLine();
            v.cursorRow = screenRows - 1;
        }
        return;
    default:
        break;
    }
    // A cell takes two bytes and only the first is written, so the attribute stays; with 80
    // columns, row 1, column 2 is byte 164.
    v.memory[(v.cursorRow * screenColumns + v.cursorColumn) * 2] = c;
    if (++v.cursorColumn >= screenColumns) {
        v.cursorColumn = 0;
        if (++v.cursorRow >= screenRows) {
            scrollOneLine();
            v.cursorRow = screenRows - 1;
        }
    }
}

} // namespace

void consolePutChar(char c) {
    if (consoleMode() == ConsoleMode::Stream) {
        if (c == 7) {
            ringBell();
        } else {
            std::fputc(static_cast<unsigned char>(c), stdout);
        }
        return;
    }
    screenPutChar(static_cast<unsigned char>(c));
}

void consoleWrite(const char* text) {
    if (consoleMode() == ConsoleMode::Stream) {
        // The text between bells goes to the stream in one piece.
        for (;;) {
            const char* bell = std::strchr(text, 7);
            // For "ab", a bell and "cd", the first run is 2 and the next search starts at "c".
            const std::size_t run =
                bell == nullptr ? std::strlen(text) : static_cast<std::size_t>(bell - text);
            std::fwrite(text, 1, run, stdout);
            if (bell == nullptr) {
                return;
            }
            ringBell();
            text = bell + 1;
        }
    }
    for (; *text != '\0'; ++text) {
        consolePutChar(*text);
    }
}

void consolePrintf(const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    consoleWrite(buffer);
}

bool consoleFlush() {
    // ferror stays set after an earlier failed write, so a loss is reported even when nothing is
    // left to flush.
    return std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
}

} // namespace platform
