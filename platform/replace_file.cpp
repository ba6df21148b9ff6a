/*
 * Carries the first error through write, sync, close and rename: once one fails, the later steps
 * that would publish the content are skipped, while the close and the removal of the temporary
 * file still run.
 */
#include "platform/replace_file.h"

#include "platform/write_all.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

int replaceFile(const std::string& path, std::string_view content, mode_t mode,
                std::string& failedOn) {
    const std::string temporary = path + std::string(replacementMark) + std::to_string(::getpid());
    // A file left by an earlier run of the same process number goes first.
    ::unlink(temporary.c_str());
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) {
        failedOn = temporary;
        return errno;
    }
    std::size_t done = 0;
    int failure = writeAll(fd, content, done);
    // The sync comes before the rename so that a crash cannot leave the name on unwritten content.
    // EINVAL means the file does not support syncing and is let pass.
    if (failure == 0 && ::fsync(fd) != 0 && errno != EINVAL) {
        failure = errno;
    }
    // Some file systems report a write error only at close, so this result counts too, but never
    // hides an earlier one.
    if (::close(fd) != 0 && failure == 0) {
        failure = errno;
    }
    if (failure == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) {
        failure = errno;
    }
    if (failure != 0) {
        ::unlink(temporary.c_str());
        failedOn = path;
    }
    return failure;
}

} // namespace platform
