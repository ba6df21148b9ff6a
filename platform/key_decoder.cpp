#include "platform/key_decoder.h"

#include <cstdio>
#include <cstring>

namespace platform {
namespace {

constexpr unsigned char escape = 27;

// The byte a key that is not part of a sequence gives.
unsigned char plainKeyByte(unsigned char byte) {
    if (byte == 127) {
        return 8;
    }
    if (byte == 10) {
        return 13;
    }
    return byte;
}

bool isParameterOrIntermediate(unsigned char byte) {
    return byte >= 0x20 && byte <= 0x3F;
}
bool isFinal(unsigned char byte) {
    return byte >= 0x40 && byte <= 0x7E;
}

} // namespace

std::uint8_t functionKeyScan(int number, int modifier) {
    if (number < 1 || number > 12) {
        return 0;
    }
    if (number <= 10) {
        const int offset = number - 1;
        switch (modifier) {
        case 1:
            return static_cast<std::uint8_t>(scancode::f1 + offset);
        case 2:
            return static_cast<std::uint8_t>(scancode::shiftF1 + offset);
        case 3:
            return static_cast<std::uint8_t>(scancode::altF1 + offset);
        case 5:
            return static_cast<std::uint8_t>(scancode::ctrlF1 + offset);
        default:
            return 0;
        }
    }
    const int offset = number - 11;
    switch (modifier) {
    case 1:
        return static_cast<std::uint8_t>(scancode::f11 + offset);
    case 2:
        return static_cast<std::uint8_t>(scancode::shiftF11 + offset);
    case 3:
        return static_cast<std::uint8_t>(scancode::altF11 + offset);
    case 5:
        return static_cast<std::uint8_t>(scancode::ctrlF11 + offset);
    default:
        return 0;
    }
}

ShiftedKeys shiftedKeysFor(const char* termName, const char* kf13) {
    if (kf13 != nullptr && kf13[0] != '\0') {
        return std::strcmp(kf13, "\033[25~") == 0 ? ShiftedKeys::PlusTen : ShiftedKeys::Modifier;
    }
    if (termName != nullptr) {
        for (const char* family : {"linux", "rxvt", "urxvt"}) {
            if (std::strncmp(termName, family, std::strlen(family)) == 0) {
                return ShiftedKeys::PlusTen;
            }
        }
    }
    return ShiftedKeys::Modifier;
}

std::uint8_t terminfoFunctionKeyScan(int number, ShiftedKeys family) {
    if (number >= 1 && number <= 12) {
        return functionKeyScan(number, 1);
    }
    if (family == ShiftedKeys::PlusTen) {
        if (number >= 13 && number <= 22) {
            return functionKeyScan(number - 10, 2);
        }
        if (number >= 23 && number <= 34) {
            return functionKeyScan(number - 22, 5);
        }
        return 0;
    }
    if (number >= 13 && number <= 24) {
        return functionKeyScan(number - 12, 2);
    }
    if (number >= 25 && number <= 36) {
        return functionKeyScan(number - 24, 5);
    }
    if (number >= 49 && number <= 60) {
        return functionKeyScan(number - 48, 3);
    }
    return 0;
}

bool KeyDecoder::addSequence(const unsigned char* bytes, std::size_t length, std::uint8_t scan) {
    if (bytes == nullptr || length < 2 || length > keySequenceMax || bytes[0] != escape ||
        scan == 0 || count_ >= bindings_.size()) {
        return false;
    }
    for (std::size_t i = 0; i < count_; ++i) {
        if (bindings_[i].length == length &&
            std::memcmp(bindings_[i].bytes.data(), bytes, length) == 0) {
            return false;
        }
    }
    KeyBinding& binding = bindings_[count_++];
    std::memcpy(binding.bytes.data(), bytes, length);
    binding.length = static_cast<std::uint8_t>(length);
    binding.scan = scan;
    return true;
}

bool KeyDecoder::addSequence(const char* bytes, std::uint8_t scan) {
    if (bytes == nullptr) {
        return false;
    }
    return addSequence(reinterpret_cast<const unsigned char*>(bytes), std::strlen(bytes), scan);
}

bool KeyDecoder::addFunctionKey(int number, const char* bytes, ShiftedKeys family) {
    const std::uint8_t scan = terminfoFunctionKeyScan(number, family);
    return scan != 0 && addSequence(bytes, scan);
}

void KeyDecoder::addBuiltinSequences(ShiftedKeys family) {
    char text[keySequenceMax + 1];
    // F1..F4 as SS3 P..S (xterm, VTE, tmux, screen) and with a modifier as CSI 1;m P..S.
    for (int key = 0; key < 4; ++key) {
        const char final = static_cast<char>('P' + key);
        std::snprintf(text, sizeof text, "\033O%c", final);
        addSequence(text, functionKeyScan(key + 1, 1));
        for (int modifier : {2, 3, 5}) {
            std::snprintf(text, sizeof text, "\033[1;%d%c", modifier, final);
            addSequence(text, functionKeyScan(key + 1, modifier));
            std::snprintf(text, sizeof text, "\033O%d%c", modifier, final);
            addSequence(text, functionKeyScan(key + 1, modifier));
        }
    }
    // F1..F12 as CSI n ~ (rxvt and the Linux console use 11..14 for F1..F4 as well),
    // with a modifier as CSI n;m ~; rxvt's Ctrl as CSI n ^ and Shift-F11/F12 as CSI n $.
    constexpr int numbers[12] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24};
    for (int key = 0; key < 12; ++key) {
        std::snprintf(text, sizeof text, "\033[%d~", numbers[key]);
        addSequence(text, functionKeyScan(key + 1, 1));
        for (int modifier : {2, 3, 5}) {
            std::snprintf(text, sizeof text, "\033[%d;%d~", numbers[key], modifier);
            addSequence(text, functionKeyScan(key + 1, modifier));
        }
        std::snprintf(text, sizeof text, "\033[%d^", numbers[key]);
        addSequence(text, functionKeyScan(key + 1, 5));
    }
    addSequence("\033[23$", scancode::shiftF11);
    addSequence("\033[24$", scancode::shiftF12);
    // The Linux console: F1..F5 as CSI [ A..E.
    for (int key = 0; key < 5; ++key) {
        std::snprintf(text, sizeof text, "\033[[%c", 'A' + key);
        addSequence(text, functionKeyScan(key + 1, 1));
    }
    // Where Shift-Fn is F(n+10): Shift-F3..Shift-F10 as F13..F20, CSI 25~ .. 34~ (Shift-F1
    // and Shift-F2 are F11 and F12 above). The xterm family sends none of these.
    if (family == ShiftedKeys::PlusTen) {
        constexpr int plusTen[8] = {25, 26, 28, 29, 31, 32, 33, 34};
        for (int key = 0; key < 8; ++key) {
            std::snprintf(text, sizeof text, "\033[%d~", plusTen[key]);
            addSequence(text, functionKeyScan(key + 3, 2));
        }
    }
    // The cursor and editing keys.
    struct Cursor {
        char final;
        std::uint8_t scan;
    };
    constexpr Cursor cursorKeys[6] = {{'A', scancode::up},    {'B', scancode::down},
                                      {'C', scancode::right}, {'D', scancode::left},
                                      {'H', scancode::home},  {'F', scancode::end}};
    for (const Cursor& key : cursorKeys) {
        std::snprintf(text, sizeof text, "\033[%c", key.final);
        addSequence(text, key.scan);
        std::snprintf(text, sizeof text, "\033O%c", key.final);
        addSequence(text, key.scan);
    }
    constexpr std::uint8_t editing[8] = {scancode::home, scancode::insert, scancode::del,
                                         scancode::end,  scancode::pageUp, scancode::pageDown,
                                         scancode::home, scancode::end};
    for (int number = 1; number <= 8; ++number) {
        std::snprintf(text, sizeof text, "\033[%d~", number);
        addSequence(text, editing[number - 1]);
    }
    // For terminals that keep some function keys for themselves: Esc (or Alt) with
    // 1..9, 0 for F1..F10 and with ! @ # $ for Shift-F1..Shift-F4.
    constexpr char digits[] = "1234567890";
    for (int key = 0; key < 10; ++key) {
        const char sequence[3] = {static_cast<char>(escape), digits[key], '\0'};
        addSequence(sequence, functionKeyScan(key + 1, 1));
    }
    constexpr char shifted[] = "!@#$";
    for (int key = 0; key < 4; ++key) {
        const char sequence[3] = {static_cast<char>(escape), shifted[key], '\0'};
        addSequence(sequence, functionKeyScan(key + 1, 2));
    }
}

KeyDecoder::Match KeyDecoder::lookup(std::uint8_t& scan) const {
    bool exact = false;
    bool prefix = false;
    for (std::size_t i = 0; i < count_; ++i) {
        const KeyBinding& binding = bindings_[i];
        if (binding.length < heldLength_ ||
            std::memcmp(binding.bytes.data(), held_.data(), heldLength_) != 0) {
            continue;
        }
        if (binding.length == heldLength_) {
            exact = true;
            scan = binding.scan;
        } else {
            prefix = true;
        }
    }
    if (exact) {
        return prefix ? Match::ExactAndPrefix : Match::Exact;
    }
    return prefix ? Match::Prefix : Match::None;
}

void KeyDecoder::emit(unsigned char byte) {
    if (outCount_ >= out_.size()) {
        return;
    }
    out_[(outHead_ + outCount_) % out_.size()] = byte;
    ++outCount_;
}

void KeyDecoder::emitKey(std::uint8_t scan) {
    emit(0);
    emit(scan);
}

// A raw NUL from the terminal is Ctrl-@ (Ctrl-Space): the key with extended code 3, so that
// the byte after it is never taken for a scan code.
void KeyDecoder::emitPlain(unsigned char byte) {
    if (byte == 0) {
        emitKey(3);
    } else {
        emit(plainKeyByte(byte));
    }
}

void KeyDecoder::startFresh(unsigned char byte) {
    if (byte == escape) {
        held_[0] = escape;
        heldLength_ = 1;
    } else {
        emitPlain(byte);
    }
}

bool KeyDecoder::unknownSequenceBroken() const {
    const unsigned char last = held_[heldLength_ - 1];
    return !isParameterOrIntermediate(last) && !isFinal(last);
}

bool KeyDecoder::unknownSequenceComplete() const {
    const unsigned char last = held_[heldLength_ - 1];
    if (isFinal(last)) {
        return true;
    }
    // rxvt ends its shifted keys with '$' right after the number.
    const unsigned char before = held_[heldLength_ - 2];
    return last == '$' && before >= '0' && before <= '9';
}

void KeyDecoder::feed(unsigned char byte) {
    if (discarding_) {
        // The rest of an over-long sequence, up to its final byte.
        if (isParameterOrIntermediate(byte)) {
            return;
        }
        discarding_ = false;
        if (!isFinal(byte)) {
            startFresh(byte);
        }
        return;
    }
    if (heldLength_ == 0) {
        startFresh(byte);
        return;
    }
    if (heldLength_ >= held_.size()) {
        heldLength_ = 0;
        discarding_ = true;
        feed(byte);
        return;
    }
    held_[heldLength_++] = byte;
    decodeHeld();
}

void KeyDecoder::keepClick(int row, int column) {
    if (clickCount_ >= clicks_.size()) {
        return; // clicks far ahead of the reader: the key is not given either
    }
    clicks_[(clickHead_ + clickCount_) % clicks_.size()] = MouseClick{row, column};
    ++clickCount_;
    emitKey(scancode::mouseClick);
}

bool KeyDecoder::takeClick(MouseClick& click) {
    if (clickCount_ == 0) {
        return false;
    }
    click = clicks_[clickHead_];
    clickHead_ = (clickHead_ + 1) % clicks_.size();
    --clickCount_;
    return true;
}

// A mouse report held whole or in part: true when the held bytes are one (a finished report
// is then taken, a press of the first button kept as a click).
bool KeyDecoder::decodeMouseReport() {
    if (!mouse_ || heldLength_ < 3 || held_[1] != '[') {
        return false;
    }
    // The button's bits beyond the button itself: Shift, Alt and Ctrl are still a press;
    // motion and the wheel are not.
    constexpr int modifierBits = 4 | 8 | 16;
    if (held_[2] == 'M') {
        // CSI M and three bytes: the button, the column and the row, each plus 32.
        constexpr std::size_t reportLength = 6;
        constexpr int offset = 32;
        if (heldLength_ < reportLength) {
            return true;
        }
        const int button = held_[3] - offset;
        if ((button & ~modifierBits) == 0 && held_[4] > offset && held_[5] > offset) {
            keepClick(held_[5] - offset - 1, held_[4] - offset - 1);
        }
        heldLength_ = 0;
        return true;
    }
    if (held_[2] != '<') {
        return false;
    }
    const unsigned char last = held_[heldLength_ - 1];
    if (!isFinal(last)) {
        return false; // still arriving, or broken: as any other sequence
    }
    // CSI < button ; column ; row, then M for a press or m for a release.
    int numbers[3] = {0, 0, 0};
    int field = 0;
    bool wellFormed = last == 'M' || last == 'm';
    for (std::size_t i = 3; i + 1 < heldLength_ && wellFormed; ++i) {
        const unsigned char c = held_[i];
        if (c == ';' && field < 2) {
            ++field;
        } else if (c >= '0' && c <= '9' && numbers[field] < 10000) {
            numbers[field] = numbers[field] * 10 + (c - '0');
        } else {
            wellFormed = false;
        }
    }
    if (wellFormed && field == 2 && last == 'M' && (numbers[0] & ~modifierBits) == 0 &&
        numbers[1] > 0 && numbers[2] > 0) {
        keepClick(numbers[2] - 1, numbers[1] - 1);
    }
    heldLength_ = 0;
    return true;
}

void KeyDecoder::decodeHeld() {
    if (decodeMouseReport()) {
        return;
    }
    std::uint8_t scan = 0;
    switch (lookup(scan)) {
    case Match::Exact:
        heldLength_ = 0;
        emitKey(scan);
        return;
    case Match::ExactAndPrefix:
    case Match::Prefix:
        return;
    case Match::None:
        break;
    }
    const bool controlSequence = held_[1] == '[' || held_[1] == 'O';
    if (controlSequence && heldLength_ >= 3) {
        if (unknownSequenceBroken()) {
            // Not a sequence after all: the held part is dropped, the new byte stands.
            const unsigned char last = held_[heldLength_ - 1];
            heldLength_ = 0;
            startFresh(last);
        } else if (unknownSequenceComplete()) {
            heldLength_ = 0;
        } else if (heldLength_ >= held_.size()) {
            heldLength_ = 0;
            discarding_ = true;
        }
        return;
    }
    // Esc followed by a key that makes no sequence: the Esc key, then that key afresh.
    std::array<unsigned char, keySequenceMax> rest{};
    const std::size_t restLength = heldLength_ - 1;
    std::memcpy(rest.data(), held_.data() + 1, restLength);
    heldLength_ = 0;
    emit(escape);
    for (std::size_t i = 0; i < restLength; ++i) {
        feed(rest[i]);
    }
}

void KeyDecoder::pause() {
    discarding_ = false;
    if (heldLength_ == 0) {
        return;
    }
    std::uint8_t scan = 0;
    const Match match = lookup(scan);
    const std::size_t length = heldLength_;
    heldLength_ = 0;
    if (match == Match::Exact || match == Match::ExactAndPrefix) {
        emitKey(scan);
    } else if (length == 1) {
        emit(escape);
    } else if (length == 2) {
        emit(escape);
        emitPlain(held_[1]);
    }
    // A longer, unfinished sequence is swallowed.
}

int KeyDecoder::next() {
    if (outCount_ == 0) {
        return -1;
    }
    const unsigned char byte = out_[outHead_];
    outHead_ = (outHead_ + 1) % out_.size();
    --outCount_;
    return byte;
}

} // namespace platform
