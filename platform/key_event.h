// One key (or mouse click, or window resize) as a full-window face sees it: what the key
// reader of the terminal yields.
#pragma once

namespace platform {

enum class KeyKind {
    None,
    Character, // a printable character: ch
    Control,   // Ctrl and a letter: ch is the capital ('Z' for Ctrl-Z)
    Enter,
    Escape,
    Backspace,
    Delete,
    Tab,
    BackTab,
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    PageUp,
    PageDown,
    Function, // F1..F12: number
    Click,    // a mouse click at row, column
    Resize,
};

struct KeyEvent {
    KeyKind kind = KeyKind::None;
    char32_t ch = 0;
    int number = 0;
    int row = 0;
    int column = 0;
};

} // namespace platform
