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

// One escape sequence and the scan code of the key it stands for.
struct KeyBinding {
    std::array<unsigned char, keySequenceMax> bytes{};
    std::uint8_t length = 0;
    std::uint8_t scan = 0;
};

// PC scan codes of the extended keys.
namespace scancode {
constexpr std::uint8_t f1 = 59, shiftF1 = 84, ctrlF1 = 94, altF1 = 104;
constexpr std::uint8_t f11 = 133, f12 = 134, shiftF11 = 135, shiftF12 = 136, ctrlF11 = 137,
                       ctrlF12 = 138, altF11 = 139, altF12 = 140;
constexpr std::uint8_t home = 71, up = 72, pageUp = 73, left = 75, right = 77, end = 79, down = 80,
                       pageDown = 81, insert = 82, del = 83;
} // namespace scancode

// The scan code of function key `number` (1..12) with the modifier of an xterm-style
// sequence (1 none, 2 Shift, 3 Alt, 5 Ctrl); 0 when DOS has no code for it.
std::uint8_t functionKeyScan(int number, int modifier);

// The scan code terminfo's kf<number> stands for (kf1..kf12 plain, kf13..kf24 Shift,
// kf25..kf36 Ctrl, kf49..kf60 Alt); 0 for the others.
std::uint8_t terminfoFunctionKeyScan(int number);

class KeyDecoder {
  public:
    // A decoder with an empty table; addBuiltinSequences fills in the common ones.
    KeyDecoder() = default;

    // Adds one sequence (it must begin with Esc and have at least two bytes). A sequence
    // already in the table keeps its first meaning. False when it was not added.
    bool addSequence(const unsigned char* bytes, std::size_t length, std::uint8_t scan);
    bool addSequence(const char* bytes, std::uint8_t scan);
    // The sequences of xterm, VTE terminals, tmux and screen, rxvt and the Linux console,
    // and the Esc/Alt alternates for F1..F10 and Shift-F1..Shift-F4.
    void addBuiltinSequences();
    std::size_t bindingCount() const { return count_; }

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

    std::array<KeyBinding, keyBindingMax> bindings_{};
    std::size_t count_ = 0;
    std::array<unsigned char, keySequenceMax> held_{};
    std::size_t heldLength_ = 0;
    bool discarding_ = false;
    std::array<unsigned char, 64> out_{};
    std::size_t outHead_ = 0;
    std::size_t outCount_ = 0;
};

} // namespace platform
