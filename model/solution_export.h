// A puzzle written out as a solution file: the cipher text, its reading in the text's own
// capitals and punctuation, and the key both ways (each cipher letter's plain letter, and each
// plain letter's cipher letter). Every face that exports a puzzle writes this one form.
#pragma once

#include "model/key.h"

#include <string>
#include <string_view>
#include <vector>

namespace model {

// Shown for a letter not solved yet, in the reading and in the key.
constexpr char unsolvedInExport = '_';

// The export's name: the cipher file's own name without its directory and its last
// extension, then "-solution.txt" ("news/q.txt" gives "q-solution.txt"); "puzzle" stands
// for a name that has no stem.
std::string solutionFileName(const std::string& cipherFileName);

// Each line of bytes without its line end (LF, or CR LF); a last line without an end counts.
std::vector<std::string> textLines(std::string_view bytes);

// The solution file's content for the cipher file of that name, given its lines.
std::string solutionText(const std::string& cipherFileName, const std::vector<std::string>& lines,
                         const KeyTable& key);

// Whether content begins as every solution file does, so that it may be replaced by another.
bool isSolutionText(std::string_view content);

} // namespace model
