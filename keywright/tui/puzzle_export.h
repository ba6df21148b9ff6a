// One puzzle written to a file of its own, named after the cipher file, in the solution
// file's one form. The file is replaced whole on each export; a file of that name that is no
// export is never overwritten.
#pragma once

#include <string>

namespace tui {

enum class ExportResult {
    Written,
    NotAnExport, // a file of that name holds something else: it is left alone
    Failed,      // error says why
};

// Writes content to path, unless a file there holds something that is no export.
ExportResult writeExport(const std::string& path, const std::string& content, std::string& error);

} // namespace tui
