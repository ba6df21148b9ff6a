// Reads the whole cipher file (or standard input for "-") as bytes.
#pragma once

#include <string>

namespace keywright {

// False, with the reason (such as "No such file or directory") in reason, when the file
// cannot be read or is a directory.
bool readCipherFile(const std::string& name, std::string& text, std::string& reason);

} // namespace keywright
