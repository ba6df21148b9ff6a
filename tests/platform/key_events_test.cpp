// The key events of a full-window face: what the terminals of each family send for their
// keys, and the events that come out. A sequence the reader cannot place is one ignored key:
// none of its letters is ever typed.
#include "platform/key_events.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

using platform::KeyDecoder;
using platform::KeyEvent;
using platform::KeyEvents;
using platform::KeyKind;
using platform::ShiftedKeys;

// An event as one word: "e" for a character, "^Z" for a control key, "F3", "Left", "click
// 4,6" (row, column) and so on.
std::string named(const KeyEvent& key) {
    switch (key.kind) {
    case KeyKind::Character: {
        std::string text;
        if (key.ch < 0x80) {
            text += static_cast<char>(key.ch);
        } else {
            text = std::string("U+").append(std::to_string(static_cast<unsigned>(key.ch)));
        }
        return text;
    }
    case KeyKind::Control:
        return std::string("^") + static_cast<char>(key.ch);
    case KeyKind::Function:
        return std::string("F").append(std::to_string(key.number));
    case KeyKind::Click:
        return std::string("click ")
            .append(std::to_string(key.row))
            .append(",")
            .append(std::to_string(key.column));
    case KeyKind::Enter:
        return "Enter";
    case KeyKind::Escape:
        return "Esc";
    case KeyKind::Backspace:
        return "Bksp";
    case KeyKind::Delete:
        return "Del";
    case KeyKind::Tab:
        return "Tab";
    case KeyKind::BackTab:
        return "BackTab";
    case KeyKind::Up:
        return "Up";
    case KeyKind::Down:
        return "Down";
    case KeyKind::Left:
        return "Left";
    case KeyKind::Right:
        return "Right";
    case KeyKind::Home:
        return "Home";
    case KeyKind::End:
        return "End";
    case KeyKind::PageUp:
        return "PgUp";
    case KeyKind::PageDown:
        return "PgDn";
    case KeyKind::None:
    case KeyKind::Resize:
        break;
    }
    return "?";
}

// The events for bytes fed one at a time, then a pause (no more bytes for a while).
std::string eventsOf(ShiftedKeys family, const std::string& bytes, bool mouse = true) {
    KeyDecoder decoder;
    decoder.addBuiltinSequences(family);
    if (mouse) {
        platform::addFullWindowKeys(decoder);
    }
    KeyEvents events(decoder);
    std::string out;
    const auto take = [&] {
        while (const auto key = events.next()) {
            if (!out.empty()) {
                out += ' ';
            }
            out += named(*key);
        }
    };
    for (const char c : bytes) {
        decoder.feed(static_cast<unsigned char>(c));
        take();
    }
    decoder.pause();
    take();
    return out;
}

class KeyEventsTest : public ::testing::Test {
  protected:
    void SetUp() override { std::setlocale(LC_CTYPE, "C.UTF-8"); }
    void TearDown() override { std::setlocale(LC_CTYPE, "C"); }
};

struct Case {
    const char* what;
    ShiftedKeys family;
    std::string bytes;
    const char* events;
};

constexpr ShiftedKeys modifier = ShiftedKeys::Modifier;
constexpr ShiftedKeys plusTen = ShiftedKeys::PlusTen;

TEST_F(KeyEventsTest, KeysOfEachTerminalFamily) {
    // Each case ends in the letter x: what stands before it is the key's event, or nothing.
    const Case cases[] = {
        // xterm and the VTE terminals.
        {"xterm Left", modifier, "\033[Dx", "Left x"},
        {"xterm Left, application mode", modifier, "\033ODx", "Left x"},
        {"xterm F1", modifier, "\033OPx", "F1 x"},
        {"xterm F8", modifier, "\033[19~x", "F8 x"},
        {"xterm F12", modifier, "\033[24~x", "F12 x"},
        {"xterm Shift-Tab", modifier, "\033[Zx", "BackTab x"},
        {"xterm keypad Enter", modifier, "\033OMx", "Enter x"},
        {"xterm Delete", modifier, "\033[3~x", "Del x"},
        {"xterm PgDn", modifier, "\033[6~x", "PgDn x"},
        {"xterm Home", modifier, "\033[Hx", "Home x"},
        {"xterm Ctrl-Right", modifier, "\033[1;5Cx", "x"},
        {"xterm Shift-Up", modifier, "\033[1;2Ax", "x"},
        {"xterm Alt-Left", modifier, "\033[1;3Dx", "x"},
        {"xterm Meta-Shift-Tab", modifier, "\033[1;9Zx", "x"},
        {"xterm SS3 X", modifier, "\033OXx", "x"},
        {"xterm Shift-F1", modifier, "\033[1;2Px", "x"},
        {"xterm Insert", modifier, "\033[2~x", "x"},
        {"xterm mouse release", modifier, "\033[<0;12;2mx", "x"},
        {"xterm mouse wheel", modifier, "\033[<64;12;2Mx", "x"},
        {"xterm mouse right button", modifier, "\033[<2;12;2Mx", "x"},
        {"xterm mouse press", modifier, "\033[<0;12;2Mx", "click 1,11 x"},
        {"xterm mouse press with Shift", modifier, "\033[<4;7;5Mx", "click 4,6 x"},
        {"xterm focus in", modifier, "\033[Ix", "x"},
        {"xterm modified key (modifyOtherKeys)", modifier, "\033[27;5;13~x", "x"},
        // screen and tmux.
        {"screen Ctrl-Right", modifier, "\033[1;5Cx", "x"},
        {"screen Ctrl-Left", modifier, "\033[1;5Dx", "x"},
        {"tmux Shift-Up", modifier, "\033[1;2Ax", "x"},
        {"tmux Alt-Left", modifier, "\033[1;3Dx", "x"},
        {"screen F1", modifier, "\033OPx", "F1 x"},
        {"screen Home", modifier, "\033[1~x", "Home x"},
        {"screen End", modifier, "\033[4~x", "End x"},
        {"tmux mouse press (older form)", modifier, "\033[M +&x", "click 5,10 x"},
        {"tmux mouse release (older form)", modifier, "\033[M#+&x", "x"},
        {"tmux mouse wheel (older form)", modifier, "\033[M`+&x", "x"},
        // rxvt.
        {"rxvt F1", plusTen, "\033[11~x", "F1 x"},
        {"rxvt Home", plusTen, "\033[7~x", "Home x"},
        {"rxvt Shift-Up", plusTen, "\033[ax", "x"},
        {"rxvt Shift-Right", plusTen, "\033[cx", "x"},
        {"rxvt Ctrl-Right", plusTen, "\033Ocx", "x"},
        {"rxvt Ctrl-Up", plusTen, "\033Oax", "x"},
        {"rxvt Ctrl-F1", plusTen, "\033[11^x", "x"},
        {"rxvt Shift-F3", plusTen, "\033[25~x", "x"},
        {"rxvt Shift-Home", plusTen, "\033[7$x", "x"},
        // The Linux console.
        {"linux F1", plusTen, "\033[[Ax", "F1 x"},
        {"linux F5", plusTen, "\033[[Ex", "F5 x"},
        {"linux Up", plusTen, "\033[Ax", "Up x"},
        {"linux keypad 5", plusTen, "\033[Gx", "x"},
        {"linux Shift-F5", plusTen, "\033[28~x", "x"},
        {"linux Insert", plusTen, "\033[2~x", "x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eventsOf(c.family, c.bytes), c.events) << c.what;
    }
}

// The function keys' stand-ins for terminals that keep F1 or F10 for themselves: Esc then a
// digit, as typed one after the other or as Alt and the digit send it.
TEST_F(KeyEventsTest, EscOrAltWithADigitIsAFunctionKey) {
    const char* const functionKeys[] = {"F1", "F2", "F3", "F4", "F5",
                                        "F6", "F7", "F8", "F9", "F10"};
    const std::string digits = "1234567890";
    for (std::size_t key = 0; key < digits.size(); ++key) {
        EXPECT_EQ(eventsOf(modifier, std::string("\033") + digits[key] + "x"),
                  std::string(functionKeys[key]) + " x")
            << digits[key];
    }
    // Esc alone, and Esc before a key that makes no sequence with it.
    EXPECT_EQ(eventsOf(modifier, "\033"), "Esc");
    EXPECT_EQ(eventsOf(modifier, "\033x"), "Esc x");
    EXPECT_EQ(eventsOf(modifier, "\033\t\r"), "Esc Tab Enter");
}

TEST_F(KeyEventsTest, CharactersAndControlKeys) {
    const Case cases[] = {
        {"letters", modifier, "eQ ?", "e Q   ?"},
        {"UTF-8 letter", modifier, "\xC3\xA9x", "U+233 x"},
        {"three-byte character", modifier, "\xE2\x82\xACx", "U+8364 x"},
        {"broken UTF-8", modifier, "\xC3x", "x"},
        {"C1 control", modifier, "\xC2\x9Bx", "x"},
        {"Ctrl-Z Ctrl-Y Ctrl-S Ctrl-Q", modifier, "\032\031\023\021", "^Z ^Y ^S ^Q"},
        {"Ctrl-C and Ctrl-K", modifier, "\003\013", "^C ^K"},
        {"Enter as CR and LF", modifier, "\r\n", "Enter Enter"},
        {"Tab", modifier, "\t", "Tab"},
        {"Backspace as DEL and BS", modifier, "\177\b", "Bksp Bksp"},
        {"NUL and the other controls", modifier, std::string("\0\034\037x", 4), "x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eventsOf(c.family, c.bytes), c.events) << c.what;
    }
}

// Without the full window's keys (as for solvara) a mouse report is one more unknown
// sequence: nothing of it is a key.
TEST_F(KeyEventsTest, MouseReportsOnlyWhenAsked) {
    EXPECT_EQ(eventsOf(modifier, "\033[<0;12;2Mx", false), "x");
    EXPECT_EQ(eventsOf(modifier, "\033[Zx", false), "x");
}

} // namespace
