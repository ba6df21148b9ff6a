// The PC text display as this kit sees it: an 80x25 screen image of character/attribute
// cells, a cursor position and shape and a video mode, with the few BIOS-style services
// the screen library is built on. Where the image is shown is the presenter's business.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

constexpr int screenRows = 25;
constexpr int screenColumns = 80;
constexpr int screenBytes = screenRows * screenColumns * 2;

struct VideoState {
    std::array<std::uint8_t, screenBytes> memory{};
    int cursorRow = 0;
    int cursorColumn = 0;
    int cursorStart = 6;
    int cursorEnd = 7;
    int mode = 3;
};

// The one display of the process (the hardware stand-in).
VideoState& video();

// Puts the display back into its power-on state: blank cells of attribute 7, cursor home.
void resetVideo();

// Screen memory: the one image of the display, whatever its video mode.
std::uint8_t* screenMemory();

// BIOS video services.
void biosScrollUp(int lines, int top, int left, int bottom, int right, int fillAttribute);
void biosSetCursor(int row, int column);
void biosSetCursorType(int startLine, int endLine);
int biosVideoMode();
void biosWriteCharAttr(int character, int attribute);

// Where console output and screen changes go: into the image shown by the full-screen
// presenter, or straight to standard output as a stream (the tools and the early exits).
enum class ConsoleMode { Screen, Stream };
void setConsoleMode(ConsoleMode mode);
ConsoleMode consoleMode();

// Sounds the bell: the presenter's bell in screen mode, a BEL byte on standard output otherwise.
void ringBell();
int bellCount();

// Hooks for the presenter: called on a bell in screen mode.
using BellHook = void (*)();
void setBellHook(BellHook hook);

} // namespace platform
