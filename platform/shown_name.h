// How a name (a file name typed by the user) is shown in a message, so that a name cannot
// drive the terminal it is shown on.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The name as a message shows it: on a terminal every control character (bytes 0-31 and
// 127) becomes '?'; anywhere else (a pipe, a file) the bytes are kept exactly.
std::string shownName(std::string_view name, bool onTerminal);

// A text as a program prints it, so that the text cannot drive the terminal: as shownName,
// but line feeds and tabs are kept, since they only lay the text out.
std::string shownText(std::string_view text, bool onTerminal);

// Whether standard output is a terminal, the onTerminal of the tools' messages.
bool outputIsTerminal();

} // namespace platform
