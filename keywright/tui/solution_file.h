// The decipherment as text, and its append to the solution file: one line for each line of
// the text, then an empty line. A letter not solved yet is written as '_'; everything that
// is not a letter stays as it stands in the cipher file.
#pragma once

#include "keywright/tui/cipher_text.h"
#include "keywright/tui/key_edits.h"

#include <string>
#include <string_view>

namespace tui {

constexpr char unsolvedInFile = '_';
constexpr const char* solutionFileName = "solution.sln";

std::string decipherment(const CipherText& text, const Key& key);

enum class AppendResult { Appended, Failed };

// Appends bytes to the file at path (created when missing); anything there that is not a
// regular file (a FIFO, a device) is refused without waiting on it. When not every byte can
// be written, the file is cut back to what it held before, and error says why.
AppendResult appendToFile(const std::string& path, std::string_view bytes, std::string& error);

} // namespace tui
