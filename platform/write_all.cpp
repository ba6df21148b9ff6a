/*
 * Both entry points share one loop and differ only in the call that puts out the next piece. After
 * a failure, written tells how far the output got.
 */
#include "platform/write_all.h"

#include <cerrno>
#include <unistd.h>

namespace platform {

namespace {

// The loop of both: put(data, count, done) is one write of count bytes, done already out.
template <typename Put> int writeEvery(std::string_view bytes, std::size_t& written, Put put) {
    written = 0;
    while (written < bytes.size()) {
        const ssize_t n = put(bytes.data() + written, bytes.size() - written, written);
        // Interrupted before any byte went out, so the same piece is tried again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A return of zero sets no errno, and retrying it could loop forever.
            return n < 0 ? errno : ENOSPC;
        }
        written += static_cast<std::size_t>(n);
    }
    return 0;
}

} // namespace

int writeAll(int fd, std::string_view bytes, std::size_t& written) {
    return writeEvery(bytes, written, [fd](const char* data, std::size_t count, std::size_t) {
        return ::write(fd, data, count);
    });
}

int writeAllAt(int fd, std::string_view bytes, off_t offset, std::size_t& written) {
    return writeEvery(bytes, written,
                      [fd, offset](const char* data, std::size_t count, std::size_t done) {
                          // pwrite does not advance the file position, so the place is computed:
                          // offset 100 with 30 bytes done continues at 130.
                          return ::pwrite(fd, data, count, offset + static_cast<off_t>(done));
                      });
}

} // namespace platform
