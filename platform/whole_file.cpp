/*
 * Gathers a descriptor's bytes block by block until the end, a failed read or the size limit; the
 * named form opens the file, hands it to the descriptor form and closes it.
 */
#include "platform/whole_file.h"

#include "platform/read_up_to.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

WholeFileOutcome readWholeDescriptor(int fd, std::size_t limit, std::string& bytes, int& error) {
    bytes.clear();
    error = 0;
    struct stat info {};
    // A directory can be opened for reading, so it is caught here; when fstat itself fails,
    // reading is still tried.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        error = EISDIR;
        return WholeFileOutcome::Directory;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = readUpTo(fd, buffer, sizeof buffer);
        if (got < 0) {
            error = errno;
            return WholeFileOutcome::CannotRead;
        }
        if (got == 0) {
            return WholeFileOutcome::Read;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
        // Checked after appending: exactly limit bytes still pass, and on TooLarge bytes holds at
        // most one buffer beyond the limit.
        if (bytes.size() > limit) {
            return WholeFileOutcome::TooLarge;
        }
    }
}

WholeFileOutcome readWholeFile(const std::string& name, std::size_t limit, std::string& bytes,
                               int& error) {
    bytes.clear();
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return WholeFileOutcome::CannotOpen;
    }
    const WholeFileOutcome outcome = readWholeDescriptor(fd, limit, bytes, error);
    ::close(fd);
    return outcome;
}

} // namespace platform
