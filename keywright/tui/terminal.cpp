/*
 * Drives a full-screen terminal through curses: a grid of cells goes out, key and click events
 * come in. start() must come first, since the other calls work on stdscr; it opens the curses
 * screen and arms a restore string that stop() disarms. present() sends only the cells that differ
 * from its record of the last grid, unless a full repaint is due. wait() blocks until something
 * arrives, and readKey() then hands out events without blocking.
 */
#include "keywright/tui/terminal.h"

#include "keywright/tui/curses_keys.h"
#include "keywright/tui/terminal_restore.h"

#include <cerrno>
#include <curses.h>
#include <poll.h>
#include <string>
#include <term.h>
#include <unistd.h>
#include <wchar.h>

namespace tui {
namespace {

// How long curses holds a lone Escape in case it begins a longer sequence.
constexpr int escapeDelayMs = 25;
constexpr const char* mouseOff = "\033[?1000l\033[?1002l\033[?1006l";

SCREEN* screen = nullptr;
// Stays false on a terminal without colour, and lookOf() then marks styles by attributes alone.
bool colours = false;

// Colour pairs of the styles.
enum Pair : short {
    pairPlain = 1,
    pairUnknown,
    pairSame,
    pairTrial,
    pairLabel,
    pairWarning,
    pairPanel,
    pairTitle,
};

void setUpColours() {
    if (!has_colors() || start_color() == ERR) {
        return;
    }
    colours = true;
    // Lets -1 below stand for the terminal's own colour; without this call init_pair would refuse
    // it.
    use_default_colors();
    init_pair(pairPlain, COLOR_GREEN, -1);
    init_pair(pairUnknown, -1, -1);
    init_pair(pairSame, COLOR_YELLOW, -1);
    init_pair(pairTrial, COLOR_CYAN, -1);
    init_pair(pairLabel, COLOR_CYAN, -1);
    init_pair(pairWarning, COLOR_RED, -1);
    init_pair(pairPanel, COLOR_WHITE, COLOR_BLUE);
    init_pair(pairTitle, COLOR_BLACK, COLOR_CYAN);
}

struct Look {
    attr_t attributes;
    short pair;
};

Look lookOf(Style style) {
    const auto colour = [](short pair) { return colours ? pair : short{0}; };
    switch (style) {
    case Style::Normal:
    case Style::Status:
        return {A_NORMAL, 0};
    case Style::Title:
        return {colours ? A_NORMAL : A_REVERSE, colour(pairTitle)};
    case Style::Cipher:
        return {A_BOLD, 0};
    case Style::Plain:
        return {A_BOLD, colour(pairPlain)};
    case Style::Unknown:
        return {A_DIM, colour(pairUnknown)};
    case Style::Same:
        return {A_BOLD | A_UNDERLINE, colour(pairSame)};
    case Style::SamePlain:
        return {A_BOLD | A_UNDERLINE, colour(pairSame)};
    case Style::Cursor:
        return {A_REVERSE | A_BOLD, 0};
    case Style::Trial:
        return {A_BOLD, colour(pairTrial)};
    case Style::Label:
        return {A_NORMAL, colour(pairLabel)};
    case Style::Warning:
        return {A_BOLD, colour(pairWarning)};
    case Style::KeysLine:
        return {A_REVERSE, 0};
    case Style::Panel:
        return {colours ? A_NORMAL : A_REVERSE, colour(pairPanel)};
    case Style::PanelChosen:
        return {A_REVERSE | A_BOLD, 0};
    case Style::Notice:
        return {A_BOLD, 0};
    }
    return {A_NORMAL, 0};
}

// A character the terminal can show in one column: as it is when the locale can, else an
// ASCII stand-in.
wchar_t shownCharacter(char32_t glyph) {
    const auto wide = static_cast<wchar_t>(glyph);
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

// The cursor and function key sequences of the common terminals, beside terminfo's own.
void addKeySequences() {
    static const struct {
        const char* bytes;
        int code;
    } sequences[] = {
        {"\033[A", KEY_UP},     {"\033[B", KEY_DOWN},   {"\033[C", KEY_RIGHT},
        {"\033[D", KEY_LEFT},   {"\033OA", KEY_UP},     {"\033OB", KEY_DOWN},
        {"\033OC", KEY_RIGHT},  {"\033OD", KEY_LEFT},   {"\033[H", KEY_HOME},
        {"\033[F", KEY_END},    {"\033OH", KEY_HOME},   {"\033OF", KEY_END},
        {"\033[1~", KEY_HOME},  {"\033[4~", KEY_END},   {"\033[7~", KEY_HOME},
        {"\033[8~", KEY_END},   {"\033[5~", KEY_PPAGE}, {"\033[6~", KEY_NPAGE},
        {"\033[3~", KEY_DC},    {"\033[Z", KEY_BTAB},   {"\033OP", KEY_F(1)},
        {"\033OQ", KEY_F(2)},   {"\033OR", KEY_F(3)},   {"\033OS", KEY_F(4)},
        {"\033[11~", KEY_F(1)}, {"\033[12~", KEY_F(2)}, {"\033[13~", KEY_F(3)},
        {"\033[14~", KEY_F(4)}, {"\033[15~", KEY_F(5)}, {"\033[17~", KEY_F(6)},
        {"\033[18~", KEY_F(7)}, {"\033[19~", KEY_F(8)},
    };
    for (const auto& sequence : sequences) {
        // key_defined gives 0 only for a sequence that has no binding and does not clash with a
        // longer one, so terminfo's own bindings are kept.
        if (key_defined(sequence.bytes) == 0) {
            define_key(sequence.bytes, sequence.code);
        }
    }
}

std::string capability(const char* name) {
    char* value = tigetstr(name);
    // tigetstr answers null for an absent capability and -1 for a name that is not a string
    // capability; both become empty, so start() can join the pieces unchecked.
    if (value == nullptr || value == reinterpret_cast<char*>(-1)) {
        return "";
    }
    return value;
}

} // namespace

bool Terminal::start() {
    if (started_) {
        return true;
    }
    // Must come before newterm, which already changes the modes.
    if (!rememberTerminalModes()) {
        return false;
    }
    screen = newterm(nullptr, stdout, stdin);
    if (screen == nullptr) {
        return false;
    }
    // Built after newterm, because tigetstr needs a terminal set up, and armed before raw() so
    // that a way back exists once keys stop raising signals.
    const std::string leave = capability("sgr0") + capability("cnorm") + mouseOff +
                              capability("rmkx") + capability("rmcup");
    armTerminalRestore(leave.c_str());
    raw(); // keys as they come: Ctrl-C, Ctrl-Z, Ctrl-S and Ctrl-Q included, flow control off
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    // readKey() relies on this: with no input waiting, curses returns ERR at once.
    nodelay(stdscr, TRUE);
    set_escdelay(escapeDelayMs);
    mousemask(BUTTON1_PRESSED | BUTTON1_CLICKED, nullptr);
    mouseinterval(0);
    addKeySequences();
    setUpColours();
    started_ = true;
    fullRedraw_ = true;
    return true;
}

void Terminal::stop() {
    if (!started_) {
        return;
    }
    // Needs the screen still open. The restore string stays armed until curses has put the
    // terminal back itself.
    mousemask(0, nullptr);
    endwin();
    delscreen(screen);
    screen = nullptr;
    disarmTerminalRestore();
    started_ = false;
}

std::pair<int, int> Terminal::size() const {
    // Width comes first here, whereas present() takes its cursor as row, then column.
    return {getmaxx(stdscr), getmaxy(stdscr)};
}

void Terminal::present(const CellGrid& grid, std::optional<std::pair<int, int>> cursor) {
    const bool all =
        fullRedraw_ || shown_.width() != grid.width() || shown_.height() != grid.height();
    if (all) {
        shown_.resize(grid.width(), grid.height());
        // Makes the next wrefresh clear the terminal and repaint everything, whatever curses
        // believes is there.
        clearok(curscr, TRUE);
    }
    for (int row = 0; row < grid.height(); ++row) {
        for (int column = 0; column < grid.width(); ++column) {
            const Cell& cell = grid.at(row, column);
            if (!all && cell == shown_.at(row, column)) {
                continue;
            }
            shown_.put(row, column, cell.glyph, cell.style);
            const wchar_t text[2] = {shownCharacter(cell.glyph), L'\0'};
            const Look look = lookOf(cell.style);
            cchar_t out;
            setcchar(&out, text, look.attributes, look.pair, nullptr);
            // In the bottom right cell curses can report ERR because the cursor cannot advance,
            // although the character is placed.
            mvwadd_wch(stdscr, row, column, &out);
        }
    }
    fullRedraw_ = false;
    if (cursor) {
        curs_set(1);
        wmove(stdscr, cursor->first, cursor->second);
    } else {
        curs_set(0);
    }
    wrefresh(stdscr);
}

// Curses may hold bytes it has already read, which poll cannot see, so readKey() should have
// returned nothing before this is called.
void Terminal::wait(int wakeFd) {
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wakeFd, POLLIN, 0}};
    const nfds_t count = wakeFd >= 0 ? 2 : 1;
    if (::poll(fds, count, -1) <= 0) {
        return; // a signal (a resize): the caller reads what there is
    }
    if (count == 2 && (fds[1].revents & POLLIN) != 0) {
        char drained[64];
        // Takes the wake bytes out, or the next poll would return at once; several wake-ups
        // pending together end a single wait.
        [[maybe_unused]] const ssize_t ignored = ::read(wakeFd, drained, sizeof drained);
    }
}

std::optional<KeyEvent> Terminal::readKey() {
    for (;;) {
        wint_t code = 0;
        const int result = wget_wch(stdscr, &code);
        if (result == ERR) {
            return std::nullopt;
        }
        // KEY_CODE_YES tells a function key from a typed character whose code is the same number.
        if (result == KEY_CODE_YES && code == KEY_MOUSE) {
            MEVENT event{};
            if (getmouse(&event) == OK && (event.bstate & (BUTTON1_PRESSED | BUTTON1_CLICKED))) {
                KeyEvent click;
                click.kind = KeyKind::Click;
                click.row = event.y;
                click.column = event.x;
                return click;
            }
            continue;
        }
        if (result == KEY_CODE_YES && code == KEY_RESIZE) {
            fullRedraw_ = true;
        }
        const KeyEvent key = keyFromCurses(result, static_cast<unsigned>(code));
        // Input that maps to no key is dropped and reading goes on, so an empty result comes only
        // from ERR.
        if (key.kind != KeyKind::None) {
            return key;
        }
    }
}

} // namespace tui
