/*
 * Pulls bytes from the decoder and sorts them into two paths: a 0 makes the following byte a scan
 * code, and anything else is a character or control byte. Either path may yield no key, and the
 * loop in next() then reads on until a key appears or the decoder runs dry. A character of several
 * bytes may be split between calls, so its conversion state lives in the object and not in the
 * loop.
 */
#include "platform/key_events.h"

namespace platform {
namespace {

constexpr unsigned char backspaceByte = 8;
constexpr unsigned char tabByte = 9;
constexpr unsigned char enterByte = 13;
constexpr unsigned char escapeByte = 27;
constexpr unsigned char controlLast = 26; // Ctrl-Z
constexpr unsigned char firstPrintable = 0x20;
constexpr unsigned char deleteByte = 0x7F;
constexpr unsigned char asciiEnd = 0x80;
constexpr int functionKeys = 12;

KeyEvent keyOf(KeyKind kind, char32_t ch = 0, int number = 0) {
    KeyEvent key;
    key.kind = kind;
    key.ch = ch;
    key.number = number;
    return key;
}

// Searches the unmodified codes F1 to F12, so 59 gives 1, while 84 (Shift-F1) matches none and
// gives 0, which the caller treats as no key.
int functionNumber(int scan) {
    for (int number = 1; number <= functionKeys; ++number) {
        if (functionKeyScan(number, 1) == scan) {
            return number;
        }
    }
    return 0;
}

} // namespace

void addFullWindowKeys(KeyDecoder& decoder) {
    decoder.addSequence("\033[Z", scancode::backTab);
    decoder.addSequence("\033OM", scancode::keypadEnter);
    decoder.readMouseReports();
}

std::optional<KeyEvent> KeyEvents::extendedKey(int scan) {
    switch (scan) {
    case scancode::up:
        return keyOf(KeyKind::Up);
    case scancode::down:
        return keyOf(KeyKind::Down);
    case scancode::left:
        return keyOf(KeyKind::Left);
    case scancode::right:
        return keyOf(KeyKind::Right);
    case scancode::home:
        return keyOf(KeyKind::Home);
    case scancode::end:
        return keyOf(KeyKind::End);
    case scancode::pageUp:
        return keyOf(KeyKind::PageUp);
    case scancode::pageDown:
        return keyOf(KeyKind::PageDown);
    case scancode::del:
        return keyOf(KeyKind::Delete);
    case scancode::backTab:
        return keyOf(KeyKind::BackTab);
    case scancode::keypadEnter:
        return keyOf(KeyKind::Enter);
    case scancode::mouseClick: {
        MouseClick place;
        // Each mouseClick key must take exactly one place from the decoder's queue, or later
        // clicks would be paired with the places of earlier ones.
        if (!decoder_.takeClick(place)) {
            return std::nullopt;
        }
        KeyEvent click = keyOf(KeyKind::Click);
        click.row = place.row;
        click.column = place.column;
        return click;
    }
    default:
        break;
    }
    if (const int number = functionNumber(scan); number != 0) {
        return keyOf(KeyKind::Function, 0, number);
    }
    return std::nullopt;
}

std::optional<KeyEvent> KeyEvents::characterKey(unsigned char byte) {
    if (byte >= asciiEnd) {
        // A character of the locale's encoding, perhaps in several bytes.
        const char part = static_cast<char>(byte);
        wchar_t wide = 0;
        // One byte is converted at a time, with shift_ carrying the unfinished part: in UTF-8, C3
        // gives -2 and a following A9 completes U+00E9.
        const std::size_t got = std::mbrtowc(&wide, &part, 1, &shift_);
        if (got == static_cast<std::size_t>(-2)) {
            return std::nullopt; // more bytes to come
        }
        if (got == static_cast<std::size_t>(-1)) {
            // After an encoding error the conversion state is unspecified, so it must be reset
            // before the next byte is converted.
            shift_ = std::mbstate_t{};
            return std::nullopt;
        }
        const auto code = static_cast<char32_t>(wide);
        // The control characters 0x80 to 0x9F can also arrive as multibyte text, so the test is
        // made on the decoded character, not on the byte.
        if (code < firstPrintable || (code >= deleteByte && code < 0xA0)) {
            return std::nullopt;
        }
        return keyOf(KeyKind::Character, code);
    }
    // An ASCII byte abandons a half-read character; otherwise its leftover state would spoil the
    // next byte from 0x80 up.
    shift_ = std::mbstate_t{};
    switch (byte) {
    case enterByte:
        return keyOf(KeyKind::Enter);
    case tabByte:
        return keyOf(KeyKind::Tab);
    case escapeByte:
        return keyOf(KeyKind::Escape);
    case backspaceByte:
        return keyOf(KeyKind::Backspace);
    default:
        break;
    }
    // Bytes 8, 9 and 13 were taken by the switch, so Ctrl-H, Ctrl-I and Ctrl-M come out as
    // Backspace, Tab and Enter. For the rest, 26 gives 'A' + 25, which is 'Z'.
    if (byte >= 1 && byte <= controlLast) {
        return keyOf(KeyKind::Control, static_cast<char32_t>('A' + byte - 1));
    }
    if (byte < firstPrintable || byte == deleteByte) {
        return std::nullopt;
    }
    return keyOf(KeyKind::Character, static_cast<char32_t>(byte));
}

std::optional<KeyEvent> KeyEvents::next() {
    // An empty result does not end the loop, since it may mean a skipped key or the first part of
    // a character; only a negative byte does.
    for (int byte = decoder_.next(); byte >= 0; byte = decoder_.next()) {
        // An extended key's scan code follows its 0 at once: the decoder gives both together.
        const auto key = byte == 0 ? extendedKey(decoder_.next())
                                   : characterKey(static_cast<unsigned char>(byte));
        if (key) {
            return key;
        }
    }
    return std::nullopt;
}

} // namespace platform
