// One puzzle written to a file of its own, named after the cipher file: the cipher text, its
// reading with the text's own capitals and punctuation, and the key both ways (each cipher
// letter's plain letter, and each plain letter's cipher letter). The file is replaced whole
// on each export; a file of that name that is no export is never overwritten.
#pragma once

#include "keywright/tui/cipher_text.h"
#include "keywright/tui/key_edits.h"

#include <string>

namespace tui {

// Shown for a letter not solved yet, in the reading and in the key.
constexpr char unsolvedInExport = '_';

// The export's name: the cipher file's own name without its directory and its last
// extension, then "-solution.txt" ("news/q.txt" gives "q-solution.txt").
std::string exportFileName(const std::string& cipherFileName);

// The export's content for the cipher file of that name.
std::string exportText(const std::string& cipherFileName, const CipherText& text, const Key& key);

enum class ExportResult {
    Written,
    NotAnExport, // a file of that name holds something else: it is left alone
    Failed,      // error says why
};

// Writes content to path, unless a file there holds something that is no export.
ExportResult writeExport(const std::string& path, const std::string& content, std::string& error);

} // namespace tui
