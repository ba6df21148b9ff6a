// Replacing a file whole, so that a failed write never spoils what it held: the new content
// goes to a temporary file beside it (the name with ".tmp" and the process number added),
// which is synced and then renamed over the old one.
#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform {

// The suffix of the temporary file, before the process number.
constexpr std::string_view replacementMark = ".tmp";

// 0 when path holds content, else the errno of the failure, with failedOn the file it
// failed on. A new file gets mode (less the umask); the temporary file is made afresh,
// never through a link.
int replaceFile(const std::string& path, std::string_view content, mode_t mode,
                std::string& failedOn);

} // namespace platform
