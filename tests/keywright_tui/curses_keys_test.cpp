/*
 * Checks how a result and code pair from curses becomes the workbench's own key event. The result
 * decides how the code is read: as a character under OK, as a key constant under KEY_CODE_YES, and
 * not at all under ERR.
 */
#include "keywright/tui/curses_keys.h"

#include <curses.h>
#include <gtest/gtest.h>

namespace {

TEST(CursesKeys, WhatTheTerminalSendsAndWhatTheWorkbenchSees) {
    using tui::KeyKind;
    struct Case {
        int result;
        unsigned code;
        KeyKind kind;
        char32_t ch;
    };
    // A control code comes back as its letter, 64 higher: 26 becomes Z (90). Codes 8, 9, 10, 13
    // and 27 are also Ctrl combinations, but are expected as keys of their own. 0x9B is a control
    // character and gives None, while 0xE9 is printable and passes. KEY_SUSPEND is a valid curses
    // key that the workbench has no use for.
    const Case cases[] = {
        {OK, 'e', KeyKind::Character, U'e'},
        {OK, 'Q', KeyKind::Character, U'Q'},
        {OK, ' ', KeyKind::Character, U' '},
        {OK, '?', KeyKind::Character, U'?'},
        {OK, 0xE9, KeyKind::Character, U'\u00E9'},
        {OK, 26, KeyKind::Control, U'Z'},
        {OK, 25, KeyKind::Control, U'Y'},
        {OK, 19, KeyKind::Control, U'S'},
        {OK, 17, KeyKind::Control, U'Q'},
        {OK, 3, KeyKind::Control, U'C'},
        {OK, 11, KeyKind::Control, U'K'},
        {OK, 13, KeyKind::Enter, 0},
        {OK, 10, KeyKind::Enter, 0},
        {OK, 9, KeyKind::Tab, 0},
        {OK, 27, KeyKind::Escape, 0},
        {OK, 127, KeyKind::Backspace, 0},
        {OK, 8, KeyKind::Backspace, 0},
        {OK, 0x9B, KeyKind::None, 0},
        {OK, 0, KeyKind::None, 0},
        {KEY_CODE_YES, KEY_LEFT, KeyKind::Left, 0},
        {KEY_CODE_YES, KEY_BTAB, KeyKind::BackTab, 0},
        {KEY_CODE_YES, KEY_NPAGE, KeyKind::PageDown, 0},
        {KEY_CODE_YES, KEY_DC, KeyKind::Delete, 0},
        {KEY_CODE_YES, KEY_BACKSPACE, KeyKind::Backspace, 0},
        {KEY_CODE_YES, KEY_ENTER, KeyKind::Enter, 0},
        {KEY_CODE_YES, KEY_RESIZE, KeyKind::Resize, 0},
        {KEY_CODE_YES, KEY_F(8), KeyKind::Function, 0},
        {KEY_CODE_YES, KEY_SUSPEND, KeyKind::None, 0},
        {ERR, 'e', KeyKind::None, 0},
    };
    for (const Case& c : cases) {
        const tui::KeyEvent key = tui::keyFromCurses(c.result, c.code);
        EXPECT_EQ(key.kind, c.kind) << c.result << " " << c.code;
        EXPECT_EQ(key.ch, c.ch) << c.result << " " << c.code;
    }
    // The table compares just kind and ch, so the number of the function key is checked here.
    EXPECT_EQ(tui::keyFromCurses(KEY_CODE_YES, KEY_F(8)).number, 8);
}

} // namespace
