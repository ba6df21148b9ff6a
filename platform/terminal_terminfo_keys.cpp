// The key sequences terminfo gives for the current terminal, for the key decoder.
#include "platform/terminal_internal.h"

#include <cstdio>
#include <cstdlib>

namespace platform::detail {
namespace {

// Looks up the terminal's key strings by capability name and registers them with the decoder,
// skipping those the entry lacks. addTerminalKeys settles the shifted-key family first, since both
// the function keys and the built-in sequences are added according to it.
void addCapability(KeyDecoder& decoder, const char* name, std::uint8_t scan) {
    if (const char* value = terminfoString(name); value != nullptr) {
        decoder.addSequence(value, scan);
    }
}

} // namespace

ShiftedKeys terminalShiftedKeys() {
    // Either argument may be null, when TERM is unset or the entry has no kf13.
    return shiftedKeysFor(std::getenv("TERM"), terminfoString("kf13"));
}

void addTerminalKeys(KeyDecoder& decoder) {
    const ShiftedKeys family = terminalShiftedKeys();
    // The longest name, kf63, takes five bytes with its terminating zero.
    char name[8];
    for (int number = 1; number <= 63; ++number) {
        std::snprintf(name, sizeof name, "kf%d", number);
        if (const char* value = terminfoString(name); value != nullptr) {
            decoder.addFunctionKey(number, value, family);
        }
    }
    addCapability(decoder, "khome", scancode::home);
    addCapability(decoder, "kcuu1", scancode::up);
    addCapability(decoder, "kpp", scancode::pageUp);
    addCapability(decoder, "kcub1", scancode::left);
    addCapability(decoder, "kcuf1", scancode::right);
    addCapability(decoder, "kend", scancode::end);
    addCapability(decoder, "kcud1", scancode::down);
    addCapability(decoder, "knp", scancode::pageDown);
    addCapability(decoder, "kich1", scancode::insert);
    addCapability(decoder, "kdch1", scancode::del);
    // Added last, after everything the terminal's own entry supplied.
    decoder.addBuiltinSequences(family);
}

} // namespace platform::detail
