/*
 * Runs a full-window terminal session on curses for output and on the platform's key decoder for
 * input. start saves the shell's modes, registers what is needed to restore them and sets up
 * screen, colours and keys; stop undoes this. In between, a caller presents grids, blocks in wait
 * and then empties readKey until it returns nothing. A pending redraw flag links the signal side
 * to both: wait returns at once while it is set, and readKey clears it and reports a resize.
 */
#include "platform/window_terminal.h"

#include "platform/terminal_internal.h"

#include <array>
#include <cerrno>
#include <curses.h>
#include <poll.h>
#include <span>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>
#include <wchar.h>

namespace platform {
namespace {

// Switches off the xterm reports of clicks, of drags and in SGR form; sent with the other leave
// bytes.
constexpr const char* mouseOff = "\033[?1000l\033[?1002l\033[?1006l";
constexpr mmask_t clicks = BUTTON1_PRESSED | BUTTON1_CLICKED;

SCREEN* screen = nullptr;
// The terminal's modes before curses changed them, read by start and passed on for restoring.
termios shellModes{};

attr_t attributesOf(std::uint8_t bits) {
    attr_t attributes = A_NORMAL;
    if ((bits & looks::bold) != 0) {
        attributes |= A_BOLD;
    }
    if ((bits & looks::dim) != 0) {
        attributes |= A_DIM;
    }
    if ((bits & looks::underline) != 0) {
        attributes |= A_UNDERLINE;
    }
    if ((bits & looks::reverse) != 0) {
        attributes |= A_REVERSE;
    }
    return attributes;
}

// A character the terminal can show in one column: as it is when the locale can, else an
// ASCII stand-in.
wchar_t shownCharacter(char32_t glyph) {
    const auto wide = static_cast<wchar_t>(glyph);
    // ASCII passes without asking the locale; wcwidth gives 1 only for a character the locale can
    // print in one column.
    if (glyph < 0x80 || ::wcwidth(wide) == 1) {
        return wide;
    }
    switch (glyph) {
    case U'\u00B7':
        return L'_';
    case U'\u2500':
        return L'-';
    case U'\u2502':
        return L'|';
    case U'\u250C':
    case U'\u2510':
    case U'\u2514':
    case U'\u2518':
        return L'+';
    default:
        return L'?';
    }
}

void paintCell(int row, int column, const GridCell<CellLook>& cell) {
    const wchar_t text[2] = {shownCharacter(cell.glyph), L'\0'};
    cchar_t out;
    // The cell's colour number is used directly as the curses pair number, so 0 selects the
    // terminal's own colours.
    setcchar(&out, text, attributesOf(cell.style.looks), static_cast<short>(cell.style.colours),
             nullptr);
    mvwadd_wch(stdscr, row, column, &out);
}

void append(std::array<char, 512>& buffer, std::size_t& length, const char* text) {
    detail::appendPadded(buffer.data(), buffer.size(), length, text);
}

// The window's size after a resize signal, for curses too.
void measureWindow() {
    winsize size{};
    // A failed query or a zero size leaves curses with the size it had.
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        resizeterm(size.ws_row, size.ws_col);
    }
}

// The palette's entries as the colour pairs 1, 2 ...; false when the terminal shows no
// colours.
bool setUpColours(std::span<const ColourPair> palette) {
    if (!has_colors() || start_color() == ERR) {
        return false;
    }
    // Lets init_pair take -1, the value of Colour::Default, as the terminal's own colour.
    use_default_colors();
    // Pair 0 is kept for the default colours, so the first palette entry becomes pair 1, the
    // second pair 2.
    short pair = 1;
    for (const ColourPair& colours : palette) {
        init_pair(pair++, static_cast<short>(colours.foreground),
                  static_cast<short>(colours.background));
    }
    return true;
}

} // namespace

bool WindowTerminal::start(std::span<const ColourPair> palette) {
    if (started_) {
        return true;
    }
    if (tcgetattr(STDIN_FILENO, &shellModes) != 0) {
        return false;
    }
    // Installed before curses starts, so that curses keeps these handlers as they are.
    detail::installResizeHandler();
    detail::installRestoreHandlers();
    if (cur_term != nullptr) {
        del_curterm(cur_term); // curses loads the entry afresh for its screen
    }
    screen = newterm(nullptr, stdout, stdin);
    if (screen == nullptr) {
        return false;
    }
    set_term(screen);
    // What gives the terminal back: attributes reset, cursor shown, mouse reports and keypad mode
    // off, and the return to the main screen last. The enter bytes below go the other way and
    // start with the screen switch.
    std::array<char, 512> leave{};
    std::size_t leaveLength = 0;
    append(leave, leaveLength, detail::terminfoString("sgr0"));
    append(leave, leaveLength, detail::terminfoString("cnorm"));
    append(leave, leaveLength, mouseOff);
    append(leave, leaveLength, detail::terminfoString("rmkx"));
    append(leave, leaveLength, detail::terminfoString("rmcup"));
    std::array<char, 512> enter{};
    std::size_t enterLength = 0;
    append(enter, enterLength, detail::terminfoString("smcup"));
    append(enter, enterLength, detail::terminfoString("smkx"));
    detail::setRestoreBytes(leave.data(), leaveLength, enter.data(), enterLength);
    raw(); // keys as they come: Ctrl-C, Ctrl-Z, Ctrl-S and Ctrl-Q included, flow control off
    noecho();
    // Keeps Return arriving as a carriage return, distinct from Ctrl-J.
    nonl();
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    mousemask(clicks, nullptr);
    // No waiting to join a press and a release into a click, so a press is reported at once.
    mouseinterval(0);
    colours_ = setUpColours(palette);
    termios rawModes{};
    // Read after the curses calls above, so that it records the modes they set, to go beside the
    // shell's.
    tcgetattr(STDIN_FILENO, &rawModes);
    detail::setRestoreModes(&shellModes, &rawModes);

    decoder_ = KeyDecoder{};
    detail::addTerminalKeys(decoder_);
    // A terminal whose entry lacks the key gives null, and the key is then not added.
    if (const char* backTab = detail::terminfoString("kcbt")) {
        decoder_.addSequence(backTab, scancode::backTab);
    }
    if (const char* keypadEnter = detail::terminfoString("kent")) {
        decoder_.addSequence(keypadEnter, scancode::keypadEnter);
    }
    addFullWindowKeys(decoder_);
    detail::redrawPending = 0;
    inputEnded_ = false;
    // Nothing sent in an earlier session counts as shown, so the first present sends every cell.
    presenter_.invalidate();
    started_ = true;
    return true;
}

// Harmless to repeat, as the destructor calls it too. The restore data is dropped only after
// endwin has given the terminal back.
void WindowTerminal::stop() {
    if (!started_) {
        return;
    }
    mousemask(0, nullptr);
    endwin();
    delscreen(screen);
    screen = nullptr;
    detail::setRestoreModes(nullptr, nullptr);
    detail::setRestoreBytes(nullptr, 0, nullptr, 0);
    started_ = false;
}

// Reads stdscr, so it is for use between start and stop.
std::pair<int, int> WindowTerminal::size() const {
    return {getmaxx(stdscr), getmaxy(stdscr)};
}

void WindowTerminal::present(const CellGrid<CellLook>& grid,
                             std::optional<std::pair<int, int>> cursor) {
    // When every cell is due, marking curscr makes the wrefresh below clear the terminal and
    // repaint it whole, instead of relying on what curses believes is there.
    if (presenter_.sendsAll(grid)) {
        clearok(curscr, TRUE);
    }
    presenter_.draw(grid, paintCell);
    if (cursor) {
        curs_set(1);
        // Painting cells moves the curses cursor, so it is placed after the drawing and just
        // before the refresh.
        wmove(stdscr, cursor->first, cursor->second);
    } else {
        curs_set(0);
    }
    wrefresh(stdscr);
}

void WindowTerminal::wait(int wakeFd) {
    if (detail::redrawPending != 0) {
        return;
    }
    int timeoutMs = -1;
    if (!decoder_.holding()) {
        holdEnds_.reset();
    } else {
        const auto now = std::chrono::steady_clock::now();
        if (!holdEnds_) {
            // The deadline outlives a wake-up: with a pause of 50 ms and a wake-up after 30, the
            // next call polls for the remaining 20.
            holdEnds_ = now + std::chrono::milliseconds(detail::escapePauseMs);
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(*holdEnds_ - now).count();
        timeoutMs = left > 0 ? static_cast<int>(left) : 0;
    }
    // poll skips negative descriptors, so an ended input or a missing pipe drops out; an ended
    // input left in would be ready each time and keep the loop spinning.
    pollfd fds[2] = {{inputEnded_ ? -1 : STDIN_FILENO, POLLIN, 0}, {wakeFd, POLLIN, 0}};
    const int ready = ::poll(fds, 2, timeoutMs);
    if (ready == 0) {
        decoder_.pause(); // what is held is taken as it stands: a lone Esc is the Esc key
        holdEnds_.reset();
        return;
    }
    if (ready < 0) {
        return; // a signal (a resize): the caller reads what there is
    }
    if (wakeFd >= 0 && (fds[1].revents & POLLIN) != 0) {
        char drained[64];
        // One read takes up to 64 wake-ups together; any beyond that make the next wait return at
        // once.
        [[maybe_unused]] const ssize_t ignored = ::read(wakeFd, drained, sizeof drained);
    }
}

std::optional<KeyEvent> WindowTerminal::readKey() {
    // The flag is cleared before measuring, so a resize arriving meanwhile sets it again and is
    // handled by the next call.
    if (detail::redrawPending != 0) {
        // A resize, or a continue after a stop: measured, then everything drawn afresh.
        detail::redrawPending = 0;
        measureWindow();
        // The leave bytes turn mouse reports off and the enter bytes do not turn them on, so the
        // mask is dropped and set again to have curses enable them.
        mousemask(0, nullptr);
        mousemask(clicks, nullptr);
        presenter_.invalidate();
        KeyEvent resize;
        resize.kind = KeyKind::Resize;
        return resize;
    }
    // Decoded keys go out first, and only then are more bytes fetched, without blocking. The loop
    // repeats because the bytes read may not yet complete a key.
    for (;;) {
        if (auto key = events_.next()) {
            return key;
        }
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (inputEnded_ || ::poll(&input, 1, 0) <= 0) {
            return std::nullopt;
        }
        if (!detail::readReadyBytes(decoder_)) {
            inputEnded_ = true; // the terminal has gone: the ending signal follows
        }
    }
}

} // namespace platform
