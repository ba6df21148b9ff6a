#include "platform/shown_name.h"

#include <unistd.h>

namespace platform {

std::string shownName(std::string_view name, bool onTerminal) {
    std::string shown(name);
    if (onTerminal) {
        for (char& c : shown) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 32 || byte == 127) {
                c = '?';
            }
        }
    }
    return shown;
}

bool outputIsTerminal() {
    return ::isatty(STDOUT_FILENO) == 1;
}

} // namespace platform
