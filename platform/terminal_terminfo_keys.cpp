// The key sequences terminfo gives for the current terminal, for the key decoder.
#include "terminal_internal.h"

#include <cstdio>
#include <curses.h>
#include <term.h>

namespace platform::detail {
namespace {

void addCapability(KeyDecoder& decoder, const char* name, std::uint8_t scan) {
    char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<char*>(-1)) {
        return;
    }
    decoder.addSequence(value, scan);
}

} // namespace

void addTerminfoKeys(KeyDecoder& decoder) {
    char name[8];
    for (int number = 1; number <= 63; ++number) {
        const std::uint8_t scan = terminfoFunctionKeyScan(number);
        if (scan != 0) {
            std::snprintf(name, sizeof name, "kf%d", number);
            addCapability(decoder, name, scan);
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
}

} // namespace platform::detail
