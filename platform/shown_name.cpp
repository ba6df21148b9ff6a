#include "platform/shown_name.h"

#include <unistd.h>

namespace platform {

namespace {

// The bytes as shown on a terminal, each control character but those of keep as '?'.
std::string withControlsShown(std::string_view bytes, bool onTerminal, std::string_view keep) {
    std::string shown(bytes);
    if (onTerminal) {
        for (char& c : shown) {
            const auto byte = static_cast<unsigned char>(c);
            if ((byte < 32 || byte == 127) && keep.find(c) == std::string_view::npos) {
                c = '?';
            }
        }
    }
    return shown;
}

} // namespace

std::string shownName(std::string_view name, bool onTerminal) {
    return withControlsShown(name, onTerminal, "");
}

std::string shownText(std::string_view text, bool onTerminal) {
    return withControlsShown(text, onTerminal, "\n\t");
}

bool outputIsTerminal() {
    return ::isatty(STDOUT_FILENO) == 1;
}

} // namespace platform
