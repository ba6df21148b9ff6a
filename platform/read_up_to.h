// Reading from a file descriptor through interruptions: the one read loop of the kit.
#pragma once

#include <cstddef>
#include <sys/types.h>

namespace platform {

// One read of at most size bytes, made again when a signal interrupts it: the count read,
// 0 at the end of the file, -1 with errno set on a failure.
ssize_t readUpTo(int fd, void* buffer, std::size_t size);

// The same at offset (pread), leaving the file position alone.
ssize_t readUpToAt(int fd, void* buffer, std::size_t size, off_t offset);

} // namespace platform
