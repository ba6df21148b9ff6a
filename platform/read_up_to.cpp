/*
 * Repeats a read only when a signal stopped it before any data came; a short count is returned as
 * it is, so callers needing more must call again.
 */
#include "platform/read_up_to.h"

#include <cerrno>
#include <unistd.h>

namespace platform {

ssize_t readUpTo(int fd, void* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(fd, buffer, size);
        if (got >= 0 || errno != EINTR) {
            return got;
        }
    }
}

ssize_t readUpToAt(int fd, void* buffer, std::size_t size, off_t offset) {
    for (;;) {
        const ssize_t got = ::pread(fd, buffer, size, offset);
        if (got >= 0 || errno != EINTR) {
            return got;
        }
    }
}

} // namespace platform
