// Turns the bytes a terminal sends for its keys into DOS key bytes: a key with an extended
// code gives 0 and then its PC scan code, Enter gives 13, Backspace 8, a lone Esc 27 and
// other bytes stand as they are. Pure: no I/O, fixed tables, any byte sequence is accepted.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

constexpr std::size_t keySequenceMax = 16;
constexpr std::size_t keyBindingMax = 400;
// The decoded key bytes held for next(): room for what the terminal's longest read (64 bytes,
// each at most two key bytes) and a held sequence give before anything is taken.
constexpr std::size_t decodedKeyMax = 256;

// One escape sequence and the scan code of the key it stands for.
struct KeyBinding {
    std::array<unsigned char, keySequenceMax> bytes{};
    std::uint8_t length = 0;
    std::uint8_t scan = 0;
};

// PC scan codes of the extended keys.
namespace scancode {
constexpr std::uint8_t f1 = 59, f10 = 68, shiftF1 = 84, shiftF4 = 87, ctrlF1 = 94, altF1 = 104;
constexpr std::uint8_t f11 = 133, f12 = 134, shiftF11 = 135, shiftF12 = 136, ctrlF11 = 137,
                       ctrlF12 = 138, altF11 = 139, altF12 = 140;
constexpr std::uint8_t home = 71, up = 72, pageUp = 73, left = 75, right = 77, end = 79, down = 80,
                       pageDown = 81, insert = 82, del = 83;
// Shift-Tab, and Enter as the keypad's Enter sends it (the PC's code of the Enter key).
constexpr std::uint8_t backTab = 15, keypadEnter = 28;
// No key of the PC: a mouse click, its place kept by the decoder (KeyDecoder::takeClick).
constexpr std::uint8_t mouseClick = 255;
} // namespace scancode

// Where a mouse button was pressed, from 0.
struct MouseClick {
    int row = 0;
    int column = 0;
};

// The scan code of function key `number` (1..12) with the modifier of an xterm-style
// sequence (1 none, 2 Shift, 3 Alt, 5 Ctrl); 0 when DOS has no code for it.
std::uint8_t functionKeyScan(int number, int modifier);

// How a terminal sends the shifted function keys.
//  Modifier: the xterm family (VTE, tmux, screen, Konsole ...) adds a modifier parameter:
//    Shift-F1..F4 are CSI 1;2 P..S, Shift-F5 is CSI 15;2 ~; terminfo's kf13..kf24 are
//    Shift-F1..F12. CSI 25~ .. 34~ mean nothing there.
//  PlusTen: the Linux console (its default keymap), the rxvt family and the VT220 send
//    Shift-Fn as F(n+10): Shift-F1 and Shift-F2 are the bytes of F11 and F12 (CSI 23~, 24~)
//    and are taken as F11 and F12; Shift-F3..F10 are CSI 25~ 26~ 28~ 29~ 31~ .. 34~, which
//    terminfo lists as kf13..kf20.
enum class ShiftedKeys { Modifier, PlusTen };

// The family of a terminal: from its terminfo entry's kf13 when it has one (CSI 25~ for
// PlusTen, anything else Modifier), otherwise from the TERM name (linux..., rxvt... and
// urxvt... are PlusTen). Either may be nullptr.
ShiftedKeys shiftedKeysFor(const char* termName, const char* kf13);

// The scan code terminfo's kf<number> stands for, 0 for none. Modifier: kf1..kf12 plain,
// kf13..kf24 Shift, kf25..kf36 Ctrl, kf49..kf60 Alt. PlusTen: kf1..kf12 plain,
// kf13..kf20 Shift-F3..F10, kf21 and kf22 Shift-F11 and F12, kf23..kf34 Ctrl (rxvt).
std::uint8_t terminfoFunctionKeyScan(int number, ShiftedKeys family = ShiftedKeys::Modifier);

class KeyDecoder {
  public:
    // A decoder with an empty table; addBuiltinSequences fills in the common ones.
    KeyDecoder() = default;

    // Adds one sequence (it must begin with Esc and have at least two bytes). A sequence
    // already in the table keeps its first meaning. False when it was not added.
    bool addSequence(const unsigned char* bytes, std::size_t length, std::uint8_t scan);
    bool addSequence(const char* bytes, std::uint8_t scan);
    // Adds terminfo's kf<number> of a terminal of the given family (see
    // terminfoFunctionKeyScan); nothing when the key has no DOS code.
    bool addFunctionKey(int number, const char* bytes, ShiftedKeys family);
    // The sequences of xterm, VTE terminals, tmux and screen, rxvt and the Linux console,
    // those that mean a different key in the two families as the given family has them,
    // and the Esc/Alt alternates for F1..F10 and Shift-F1..Shift-F4.
    void addBuiltinSequences(ShiftedKeys family = ShiftedKeys::Modifier);
    std::size_t bindingCount() const { return count_; }
    // Mouse reports (the SGR form CSI < b;x;y M and the older CSI M bxy) are read: a press of
    // the first button gives the key scancode::mouseClick, its place kept for takeClick;
    // every other report is swallowed whole. Without this, mouse reports are unknown
    // sequences (swallowed too, the older form's three bytes after CSI M standing as keys).
    void readMouseReports() { mouse_ = true; }
    // The place of the oldest mouseClick key given out and not yet taken; false when none.
    bool takeClick(MouseClick& click);

    // One byte from the terminal.
    void feed(unsigned char byte);
    // No further byte has come for a while: what is held is taken as it stands
    // (a lone Esc is the Esc key).
    void pause();
    // True while bytes are held waiting for the rest of a sequence.
    bool holding() const { return heldLength_ > 0 || discarding_; }

    // The next DOS key byte, or -1 when there is none yet.
    int next();

  private:
    enum class Match { None, Prefix, Exact, ExactAndPrefix };
    Match lookup(std::uint8_t& scan) const;
    void decodeHeld();
    void emit(unsigned char byte);
    void emitKey(std::uint8_t scan);
    void emitPlain(unsigned char byte);
    void startFresh(unsigned char byte);
    bool unknownSequenceComplete() const;
    bool unknownSequenceBroken() const;
    bool decodeMouseReport();
    void keepClick(int row, int column);

    std::array<KeyBinding, keyBindingMax> bindings_{};
    std::size_t count_ = 0;
    std::array<unsigned char, keySequenceMax> held_{};
    std::size_t heldLength_ = 0;
    bool discarding_ = false;
    std::array<unsigned char, decodedKeyMax> out_{};
    std::size_t outHead_ = 0;
    std::size_t outCount_ = 0;
    bool mouse_ = false;
    std::array<MouseClick, 16> clicks_{};
    std::size_t clickHead_ = 0;
    std::size_t clickCount_ = 0;
};

} // namespace platform
