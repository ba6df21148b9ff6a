/*
 * Turns row and column into byte offsets in the platform's screen image and reads or writes cells
 * there directly, leaving the cursor, clearing and video mode to the BIOS-style calls. Text runs
 * on from the end of one row into the next and stops at the end of the image.
 */
#include "screen/screen.h"

#include "platform/video.h"

#include <cstring>

namespace screen {

namespace {

constexpr unsigned imageBytes = platform::screenBytes;

// Offsets are 16-bit as on the PC; a cell outside the image is never touched.
unsigned startOffset(int row, int column) {
    return cellOffset(row, column) & 0xFFFFu;
}

} // namespace

void clearScreen() {
    // 25 lines is the full height, so the scroll blanks every cell; the stored cursor position
    // does not change.
    platform::biosScrollUp(25, 0, 0, platform::screenRows - 1, platform::screenColumns - 1, 7);
}

void setCursor(int row, int column) {
    platform::biosSetCursor(row & 0xFF, column & 0xFF);
}

void setCursorShape(int startLine, int endLine) {
    platform::biosSetCursorType(startLine & 0xFF, endLine & 0xFF);
}

int videoMode() {
    return platform::biosVideoMode() & 0xFF;
}

unsigned videoSegment() {
    // Mode 7 is the monochrome text mode, whose memory lies at B000; colour text lies at B800.
    return videoMode() == 7 ? 0xB000u : 0xB800u;
}

unsigned cellOffset(int row, int column) {
    const unsigned r = static_cast<unsigned>(row) & 0xFFFFu;
    const unsigned c = static_cast<unsigned>(column) & 0xFFFFu;
    // Row 24, column 79 gives 3998, the last cell. Arithmetic wraps at 16 bits: row 1, column -1
    // gives 158, the end of row 0, while row 0, column -1 gives 65534, outside the image.
    return ((r * 80u + c) * 2u) & 0xFFFFu;
}

void putString(int row, int column, const char* text, int attribute) {
    std::uint8_t* memory = platform::screenMemory();
    unsigned offset = startOffset(row, column);
    for (; *text != '\0'; ++text, offset += 2) {
        if (offset + 1 >= imageBytes) {
            return;
        }
        memory[offset] = static_cast<std::uint8_t>(*text);
        memory[offset + 1] = static_cast<std::uint8_t>(attribute);
    }
}

void putChars(int row, int column, const char* text, int attribute, int count) {
    std::uint8_t* memory = platform::screenMemory();
    unsigned offset = startOffset(row, column);
    // A negative count wraps to a large one (-1 is 65535), and the image's end then stops the
    // loop. Unlike putString, a zero byte is written like any other.
    const unsigned n = static_cast<unsigned>(count) & 0xFFFFu;
    for (unsigned i = 0; i < n; ++i, offset += 2) {
        if (offset + 1 >= imageBytes) {
            return;
        }
        memory[offset] = static_cast<std::uint8_t>(text[i]);
        memory[offset + 1] = static_cast<std::uint8_t>(attribute);
    }
}

void putCharAtCursor(int character, int attribute) {
    platform::biosWriteCharAttr(character & 0xFF, attribute & 0xFF);
}

void saveRestoreScreen(int mode, std::uint8_t* buffer) {
    std::uint8_t* memory = platform::screenMemory();
    // Mode 0 saves and any other value restores; buffer must hold the full 4000 bytes.
    if (mode == 0) {
        std::memcpy(buffer, memory, imageBytes);
    } else {
        std::memcpy(memory, buffer, imageBytes);
    }
}

void readChars(int row, int column, char* buffer, int count) {
    const std::uint8_t* memory = platform::screenMemory();
    unsigned offset = startOffset(row, column);
    const unsigned n = static_cast<unsigned>(count) & 0xFFFFu;
    for (unsigned i = 0; i < n; ++i, offset += 2) {
        // Past the image the rest of buffer stays unchanged; no terminating zero is added in
        // either case.
        if (offset + 1 >= imageBytes) {
            return;
        }
        buffer[i] = static_cast<char>(memory[offset]);
    }
}

} // namespace screen
