/*
 * Turns the cipher text into solved lines and appends bytes to a file, all or nothing:
 * appendToFile notes the size first, writes and syncs, and on a failure tries to cut the file back
 * to that size.
 */
#include "keywright/tui/solution_file.h"

#include "model/key.h"
#include "platform/write_all.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tui {

std::string decipherment(const CipherText& text, const Key& key) {
    std::string out;
    for (const std::string& line : text.lines) {
        out += model::decipherment(key, line, unsolvedInFile);
        out += '\n';
    }
    out += '\n';
    return out;
}

AppendResult appendToFile(const std::string& path, std::string_view bytes, std::string& error) {
    // Without blocking, so that a FIFO at the path cannot hold the workbench up.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = std::strerror(errno);
        return AppendResult::Failed;
    }
    struct stat before {};
    const bool sized = ::fstat(fd, &before) == 0;
    if (!sized || !S_ISREG(before.st_mode)) {
        ::close(fd);
        error = "it is not a regular file";
        return AppendResult::Failed;
    }
    std::size_t done = 0;
    int failure = platform::writeAll(fd, bytes, done);
    // EINVAL means that this kind of file cannot be synced at all, which does not count as a
    // failed save.
    if (failure == 0 && ::fsync(fd) != 0 && errno != EINVAL) {
        failure = errno;
    }
    // A file of 120 bytes that took 30 of 50 new ones goes back to 120; a failed sync after a full
    // write is undone too.
    if (failure != 0 && sized && done > 0) {
        // A part of the decipherment would spoil the file: take it back.
        if (::ftruncate(fd, before.st_size) != 0) {
            failure = errno;
        }
    }
    // An earlier error is kept, since it is the cause.
    if (::close(fd) != 0 && failure == 0) {
        failure = errno;
    }
    if (failure != 0) {
        error = std::strerror(failure);
        return AppendResult::Failed;
    }
    return AppendResult::Appended;
}

} // namespace tui
