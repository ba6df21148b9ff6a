// Taking the terminal over for the workbench and giving it back: curses on the alternate
// screen with raw, unechoed keys; on the way out the modes, cursor and normal screen are
// restored, and the final image may be left on the normal screen as plain text.
#include "platform/cp437.h"
#include "platform/terminal.h"

#include "platform/shown_name.h"
#include "platform/terminal_internal.h"
#include "platform/utf8.h"
#include "platform/video.h"

#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <curses.h>
#include <langinfo.h>
#include <string>
#include <string_view>
#include <term.h>
#include <unistd.h>

namespace platform {
namespace {

SCREEN* screen = nullptr;
bool active = false;
bool exitHookInstalled = false;
termios shellModes{};
KeySource* previousSource = nullptr;

// Why the terminal cannot be used, as one line for the user.
std::array<char, 256> problem{};

void setProblem(const char* text) {
    std::snprintf(problem.data(), problem.size(), "%s", text);
}

// The TERM value as it may be shown: control characters as '?', cut at 64 characters.
std::string shownTermName(const char* name) {
    constexpr std::size_t longest = 64;
    const std::string_view value(name);
    std::string shown = shownName(value.substr(0, longest), true);
    if (value.size() > longest) {
        shown += "...";
    }
    return shown;
}

// True when TERM names a terminal that can show the workbench; otherwise the reason is set.
bool terminalTypeUsable() {
    const detail::Terminfo loaded = detail::loadTerminfo();
    if (loaded == detail::Terminfo::NoTermType) {
        setProblem("TERM is not set, so the type of the terminal is unknown");
        return false;
    }
    const std::string shown = shownTermName(std::getenv("TERM"));
    if (loaded == detail::Terminfo::NoDatabase) {
        std::snprintf(problem.data(), problem.size(),
                      "no terminfo database was found for the terminal type TERM=%s",
                      shown.c_str());
        return false;
    }
    if (loaded == detail::Terminfo::Unknown) {
        std::snprintf(problem.data(), problem.size(),
                      "the terminal type TERM=%s is unknown (it has no terminfo entry)",
                      shown.c_str());
        return false;
    }
    if (detail::terminfoString("cup") == nullptr) {
        std::snprintf(problem.data(), problem.size(),
                      "the terminal type TERM=%s cannot place the cursor", shown.c_str());
        return false;
    }
    return true;
}

void append(std::array<char, 512>& buffer, std::size_t& length, const char* text) {
    detail::appendPadded(buffer.data(), buffer.size(), length, text);
}

void ringTerminalBell() {
    beep();
}

void putUtf8(char32_t code) {
    std::string bytes;
    appendUtf8(bytes, code);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

// The final image on the normal screen as plain text, the cursor where the image's is.
void writeImageAsText() {
    const char* codeset = nl_langinfo(CODESET);
    const bool unicode = codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
    const VideoState& v = video();
    detail::putPadded(detail::terminfoString("clear"));
    for (int row = 0; row < screenRows; ++row) {
        int last = screenColumns - 1;
        while (last >= 0) {
            const unsigned char c = v.memory[(row * screenColumns + last) * 2];
            if (c != ' ' && c != 0) {
                break;
            }
            --last;
        }
        for (int column = 0; column <= last; ++column) {
            const unsigned char c = v.memory[(row * screenColumns + column) * 2];
            if (unicode) {
                putUtf8(cp437ToUnicode(c));
            } else {
                std::fputc(c == 0 ? ' ' : (c >= 32 && c < 127 ? c : '?'), stdout);
            }
        }
        if (row + 1 < screenRows) {
            std::fputs("\r\n", stdout);
        }
    }
    const char* move = detail::terminfoString("cup");
    if (move != nullptr && v.cursorRow >= 0 && v.cursorRow < screenRows && v.cursorColumn >= 0 &&
        v.cursorColumn < screenColumns) {
        detail::putPadded(tiparm(move, v.cursorRow, v.cursorColumn));
    }
    std::fflush(stdout);
}

void stopAtExit() {
    if (active) {
        stopTerminal(false);
    }
}

} // namespace

bool haveTerminal() {
    return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
}

namespace detail {
bool terminalActive() {
    return active;
}
} // namespace detail

const char* terminalProblem() {
    return problem.data();
}

const char* terminalTypeProblem() {
    const bool usable = terminalTypeUsable();
    if (cur_term != nullptr) {
        del_curterm(cur_term);
    }
    return usable ? nullptr : problem.data();
}

bool startTerminal() {
    if (active) {
        return true;
    }
    if (!haveTerminal()) {
        setProblem("the workbench needs a terminal on standard input and output");
        return false;
    }
    if (!terminalTypeUsable()) {
        return false;
    }
    std::setlocale(LC_ALL, "");
    if (tcgetattr(STDIN_FILENO, &shellModes) != 0) {
        setProblem("the modes of the terminal cannot be read");
        return false;
    }
    std::fflush(stdout);
    // Installed before curses starts, so that curses keeps these handlers as they are.
    detail::installResizeHandler();
    detail::installRestoreHandlers();
    // curses loads the entry afresh for its screen: the copy read for the checks goes.
    if (cur_term != nullptr) {
        del_curterm(cur_term);
    }
    screen = newterm(nullptr, stdout, stdin);
    if (screen == nullptr) {
        setProblem("the terminal cannot be set up for the full screen");
        return false;
    }
    set_term(screen);
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, FALSE);
    meta(stdscr, TRUE);
    leaveok(stdscr, FALSE);
    scrollok(stdscr, FALSE);
    detail::startPresenter();

    std::array<char, 512> leave{};
    std::size_t leaveLength = 0;
    append(leave, leaveLength, detail::terminfoString("sgr0"));
    append(leave, leaveLength, detail::cursorStyleReset());
    append(leave, leaveLength, detail::terminfoString("cnorm"));
    append(leave, leaveLength, detail::terminfoString("rmcup"));
    std::array<char, 512> enter{};
    std::size_t enterLength = 0;
    append(enter, enterLength, detail::terminfoString("smcup"));
    detail::setRestoreBytes(leave.data(), leaveLength, enter.data(), enterLength);
    termios rawModes{};
    tcgetattr(STDIN_FILENO, &rawModes);
    detail::setRestoreModes(&shellModes, &rawModes);
    if (!exitHookInstalled) {
        exitHookInstalled = true;
        std::atexit(stopAtExit);
    }

    active = true;
    setBellHook(ringTerminalBell);
    setConsoleMode(ConsoleMode::Screen);
    previousSource = keySource();
    setKeySource(&detail::terminalKeySource());
    return true;
}

void presentDisplay() {
    if (active) {
        detail::presentImage();
    }
}

void stopTerminal(bool keepImage) {
    if (!active) {
        setConsoleMode(ConsoleMode::Stream);
        return;
    }
    detail::presentImage();
    detail::stopPresenter();
    endwin();
    active = false;
    tcsetattr(STDIN_FILENO, TCSANOW, &shellModes);
    detail::setRestoreModes(nullptr, nullptr);
    detail::setRestoreBytes(nullptr, 0, nullptr, 0);
    if (keepImage) {
        writeImageAsText();
    }
    setBellHook(nullptr);
    setKeySource(previousSource);
    setConsoleMode(ConsoleMode::Stream);
}

} // namespace platform
