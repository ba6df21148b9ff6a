// Reads the whole cipher file (or standard input for "-") as bytes.
#pragma once

#include <cstddef>
#include <string>

namespace solve {

// False, with the reason (such as "No such file or directory") in reason, when the file
// cannot be read, is a directory or holds more than platform::largestPuzzleText bytes.
bool readCipherFile(const std::string& name, std::string& text, std::string& reason);

} // namespace solve
