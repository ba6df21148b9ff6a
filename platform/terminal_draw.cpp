// The presenter of the 80x25 image: the image as a fixed-size grid of cells (the code page
// 437 character and the attribute byte each cell shows), drawn through curses by the
// platform's presenter, only the cells that changed since the last time; colours from the
// attribute bytes, the cursor's place and shape, and a plain notice in place of the screen
// while the terminal is smaller than 80x25.
#include "platform/cell_grid.h"
#include "platform/cell_presenter.h"
#include "platform/cp437.h"
#include "platform/terminal_internal.h"
#include "platform/video.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

namespace platform::detail {
namespace {

enum class CursorLook { Unknown, Hidden, Block, Underline };

CellGrid<std::uint8_t> image(screenColumns, screenRows);
CellPresenter<std::uint8_t> presenter;
bool noticeShown = false;
bool unicode = false;
bool colour = false;
bool brightColours = false;
CursorLook cursorLook = CursorLook::Unknown;
const char* cursorStyleSet = nullptr;
const char* cursorStyleBack = "";

// Colour pairs are made as they are first needed: some terminals have only 64.
std::array<std::array<short, 8>, 16> pairOf{};
int nextPair = 1;

constexpr short cursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

short pairFor(int foreground, int background) {
    const int usedForeground = brightColours ? foreground : (foreground & 7);
    if (usedForeground == 7 && background == 0) {
        return 0; // assume_default_colors made pair 0 light grey on black
    }
    short& pair = pairOf[usedForeground][background];
    if (pair == 0 && nextPair < COLOR_PAIRS) {
        const short fg = static_cast<short>(cursesColour[usedForeground & 7] +
                                            ((usedForeground & 8) != 0 ? 8 : 0));
        if (init_pair(static_cast<short>(nextPair), fg, cursesColour[background]) == OK) {
            pair = static_cast<short>(nextPair++);
        }
    }
    return pair;
}

attr_t attributesFor(int attribute, short& pair) {
    const int foreground = attribute & 0x0F;
    const int background = (attribute >> 4) & 0x07;
    attr_t attributes = A_NORMAL;
    pair = 0;
    if ((attribute & 0x80) != 0) {
        attributes |= A_BLINK;
    }
    if (colour) {
        pair = pairFor(foreground, background);
        if ((foreground & 8) != 0 && !brightColours) {
            attributes |= A_BOLD;
        }
    } else {
        if (background != 0) {
            attributes |= A_REVERSE;
        }
        if ((foreground & 8) != 0) {
            attributes |= A_BOLD;
        }
    }
    return attributes;
}

// A blank on black shows nothing of its foreground colour or blinking, so such a blank is
// drawn in the colours of the cell before it (when that one is on black too): runs of text
// with their gaps then need no colour changes, and a change of a blank's foreground alone
// sends nothing. Blanks on a lit background keep their attribute.
std::uint8_t shownAttribute(std::uint8_t character, std::uint8_t attribute,
                            std::uint8_t previousShown) {
    const bool blank = character == ' ' || character == 0 || character == 255;
    if (!blank || (attribute & 0x70) != 0) {
        return attribute;
    }
    return (previousShown & 0x70) == 0 ? static_cast<std::uint8_t>(previousShown & 0x0F)
                                       : static_cast<std::uint8_t>(7);
}

void drawCell(int row, int column, unsigned char character, int attribute) {
    short pair = 0;
    const attr_t attributes = attributesFor(attribute, pair);
    if (unicode) {
        wchar_t text[2] = {static_cast<wchar_t>(cp437ToUnicode(character)), L'\0'};
        cchar_t cell;
        setcchar(&cell, text, attributes, pair, nullptr);
        mvadd_wch(row, column, &cell);
        return;
    }
    chtype shown = '?';
    if (character == 0) {
        shown = ' ';
    } else if (character >= 32 && character < 127) {
        shown = character;
    } else if (const char code = cp437AlternateCharacter(character); code != 0) {
        shown = NCURSES_ACS(code);
    }
    mvaddch(row, column, shown | attributes | static_cast<chtype>(COLOR_PAIR(pair)));
}

void measureAfterResize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        resizeterm(size.ws_row, size.ws_col);
    }
    clearok(curscr, TRUE);
    presenter.invalidate();
}

void showNotice() {
    erase();
    attrset(A_NORMAL);
    move(0, 0);
    addstr("Keywright needs a terminal of at least 80 x 25 - please enlarge this window.");
    refresh();
    noticeShown = true;
    presenter.invalidate();
}

CursorLook wantedCursor() {
    const VideoState& v = video();
    if (v.cursorRow < 0 || v.cursorRow >= screenRows || v.cursorColumn < 0 ||
        v.cursorColumn >= screenColumns || (v.cursorStart & 0x20) != 0 ||
        v.cursorStart > v.cursorEnd) {
        return CursorLook::Hidden;
    }
    return v.cursorEnd - v.cursorStart >= 2 ? CursorLook::Block : CursorLook::Underline;
}

// Cursor visibility goes through curs_set; the shape through Ss where the terminal has it.
void applyCursorLook(CursorLook look) {
    if (look == cursorLook) {
        return;
    }
    cursorLook = look;
    if (look == CursorLook::Hidden) {
        curs_set(0);
        return;
    }
    if (cursorStyleSet != nullptr) {
        curs_set(1);
        writePadded(tiparm(cursorStyleSet, look == CursorLook::Block ? 2 : 4));
    } else {
        curs_set(look == CursorLook::Block ? 2 : 1);
    }
}

} // namespace

void startPresenter() {
    const char* codeset = nl_langinfo(CODESET);
    unicode = codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
    colour = has_colors();
    if (colour) {
        start_color();
        assume_default_colors(COLOR_WHITE, COLOR_BLACK);
        brightColours = COLORS >= 16;
    }
    pairOf = {};
    nextPair = 1;
    cursorStyleSet = terminfoString("Ss");
    const char* back = terminfoString("Se");
    cursorStyleBack = back != nullptr && cursorStyleSet != nullptr ? back : "";
    cursorLook = CursorLook::Unknown;
    presenter.invalidate();
    noticeShown = false;
}

bool noticeShowing() {
    return noticeShown;
}

const char* cursorStyleReset() {
    return cursorStyleBack;
}

bool presentImage() {
    if (redrawPending != 0) {
        redrawPending = 0;
        measureAfterResize();
    }
    if (LINES < screenRows || COLS < screenColumns) {
        if (!noticeShown) {
            applyCursorLook(CursorLook::Hidden);
            showNotice();
        }
        return false;
    }
    const VideoState& v = video();
    if (noticeShown || !presenter.valid()) {
        erase();
        noticeShown = false;
        presenter.invalidate();
    }
    for (int row = 0; row < screenRows; ++row) {
        std::uint8_t previousShown = 7;
        for (int column = 0; column < screenColumns; ++column) {
            const auto offset = static_cast<std::size_t>((row * screenColumns + column) * 2);
            const std::uint8_t character = v.memory[offset];
            const std::uint8_t attribute =
                shownAttribute(character, v.memory[offset + 1], previousShown);
            previousShown = attribute;
            image.put(row, column, character, attribute);
        }
    }
    presenter.draw(image, [](int row, int column, const GridCell<std::uint8_t>& cell) {
        drawCell(row, column, static_cast<unsigned char>(cell.glyph), cell.style);
    });
    const CursorLook look = wantedCursor();
    if (look != CursorLook::Hidden) {
        move(v.cursorRow, v.cursorColumn);
    }
    refresh();
    applyCursorLook(look);
    return true;
}

void stopPresenter() {
    if (cursorStyleSet != nullptr && cursorStyleBack[0] != '\0') {
        writePadded(cursorStyleBack);
    }
    curs_set(1);
    cursorLook = CursorLook::Unknown;
}

} // namespace platform::detail
