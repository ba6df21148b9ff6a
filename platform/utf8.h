// A character written out in UTF-8.
#pragma once

#include <string>

namespace platform {

// Appends the UTF-8 bytes of code (one to four) to out.
void appendUtf8(std::string& out, char32_t code);

} // namespace platform
