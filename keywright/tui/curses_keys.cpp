/*
 * Turns the result of one curses read into one key event and keeps nothing between calls. Key
 * codes and characters come in the same number and are told apart only by the read's result, so
 * each has its own path. Whatever neither path knows becomes None.
 */
#include "keywright/tui/curses_keys.h"

#include <curses.h>

namespace tui {
namespace {

constexpr unsigned controlKeyLast = 26; // Ctrl-Z
constexpr unsigned escapeByte = 27;
constexpr unsigned deleteByte = 127;
constexpr unsigned backspaceByte = 8;
constexpr unsigned tabByte = 9;
constexpr unsigned lineFeed = 10;
constexpr unsigned carriageReturn = 13;

KeyEvent of(KeyKind kind, char32_t ch = 0, int number = 0) {
    KeyEvent key;
    key.kind = kind;
    key.ch = ch;
    key.number = number;
    return key;
}

KeyEvent fromKeyCode(unsigned code) {
    switch (code) {
    case KEY_UP:
        return of(KeyKind::Up);
    case KEY_DOWN:
        return of(KeyKind::Down);
    case KEY_LEFT:
        return of(KeyKind::Left);
    case KEY_RIGHT:
        return of(KeyKind::Right);
    case KEY_HOME:
        return of(KeyKind::Home);
    case KEY_END:
        return of(KeyKind::End);
    case KEY_PPAGE:
        return of(KeyKind::PageUp);
    case KEY_NPAGE:
        return of(KeyKind::PageDown);
    case KEY_BTAB:
        return of(KeyKind::BackTab);
    case KEY_ENTER:
        return of(KeyKind::Enter);
    case KEY_BACKSPACE:
        return of(KeyKind::Backspace);
    case KEY_DC:
        return of(KeyKind::Delete);
    case KEY_RESIZE:
        return of(KeyKind::Resize);
    default:
        break;
    }
    // KEY_F(n) is KEY_F0 + n, so the difference is the key's number: KEY_F(3) gives 3.
    if (code >= static_cast<unsigned>(KEY_F(1)) && code <= static_cast<unsigned>(KEY_F(12))) {
        return of(KeyKind::Function, 0, static_cast<int>(code - static_cast<unsigned>(KEY_F0)));
    }
    return of(KeyKind::None);
}

} // namespace

KeyEvent keyFromCurses(int result, unsigned code) {
    if (result == KEY_CODE_YES) {
        return fromKeyCode(code);
    }
    // A read that brought no input or failed ends up here.
    if (result != OK) {
        return of(KeyKind::None);
    }
    // Backspace, Tab, line feed and carriage return lie within 1 to 26, so they must be taken out
    // before the Control test. Ctrl-H, I, J and M therefore never arrive as Control keys.
    switch (code) {
    case lineFeed:
    case carriageReturn:
        return of(KeyKind::Enter);
    case tabByte:
        return of(KeyKind::Tab);
    case escapeByte:
        return of(KeyKind::Escape);
    case deleteByte:
    case backspaceByte:
        return of(KeyKind::Backspace);
    default:
        break;
    }
    if (code >= 1 && code <= controlKeyLast) {
        // Code 17 gives A + 16, which is Q, the capital the key table compares with.
        return of(KeyKind::Control, static_cast<char32_t>('A' + code - 1));
    }
    if (code < 0x20 || (code >= 0x7F && code < 0xA0)) {
        return of(KeyKind::None);
    }
    return of(KeyKind::Character, static_cast<char32_t>(code));
}

} // namespace tui
