#include "keywright/tui/puzzle_export.h"

#include "model/solution_export.h"
#include "platform/replace_file.h"
#include "platform/whole_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace tui {
namespace {

// The most of an existing file read to tell whether it is an export.
constexpr std::size_t exportSizeLimit = 64u << 20;
constexpr mode_t exportMode = 0666;

// Whether what stands at path may be replaced by an export: nothing, or an earlier export.
// Anything but a regular file (a link, a FIFO, a directory) is left alone unread.
ExportResult checkExisting(const std::string& path, std::string& error) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) {
            return ExportResult::Written;
        }
        error = std::strerror(errno);
        return ExportResult::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        return ExportResult::NotAnExport;
    }
    std::string existing;
    int readError = 0;
    switch (platform::readWholeFile(path, exportSizeLimit, existing, readError)) {
    case platform::WholeFileOutcome::Read:
        break;
    case platform::WholeFileOutcome::CannotOpen:
    case platform::WholeFileOutcome::CannotRead:
        error = std::strerror(readError);
        return ExportResult::Failed;
    case platform::WholeFileOutcome::Directory:
    case platform::WholeFileOutcome::TooLarge:
        return ExportResult::NotAnExport;
    }
    return model::isSolutionText(existing) ? ExportResult::Written : ExportResult::NotAnExport;
}

} // namespace

ExportResult writeExport(const std::string& path, const std::string& content, std::string& error) {
    const ExportResult existing = checkExisting(path, error);
    if (existing != ExportResult::Written) {
        return existing;
    }
    std::string failedOn;
    const int failure = platform::replaceFile(path, content, exportMode, failedOn);
    if (failure != 0) {
        error = std::strerror(failure);
        return ExportResult::Failed;
    }
    return ExportResult::Written;
}

} // namespace tui
