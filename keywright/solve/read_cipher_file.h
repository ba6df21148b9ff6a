// Reads the whole cipher file (or standard input for "-") as bytes.
#pragma once

#include <cstddef>
#include <string>

namespace solve {

// No cryptogram comes near this size; anything longer (such as a device that never ends)
// is refused rather than read into memory.
constexpr std::size_t largestCipherFile = 1 << 20;

// False, with the reason (such as "No such file or directory") in reason, when the file
// cannot be read, is a directory or holds more than largestCipherFile bytes.
bool readCipherFile(const std::string& name, std::string& text, std::string& reason);

} // namespace solve
