/*
 * Makes a non-blocking pipe whose write end wakes a loop polling its read end.
 */
#include "platform/wake_pipe.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

WakePipe::WakePipe() {
    if (::pipe2(ends_, O_CLOEXEC | O_NONBLOCK) != 0) {
        ends_[0] = ends_[1] = -1;
    }
}

WakePipe::~WakePipe() {
    // pipe2 makes both ends or neither, so testing one is enough.
    if (ends_[0] >= 0) {
        ::close(ends_[0]);
        ::close(ends_[1]);
    }
}

void wakeUp(int fd) {
    if (fd >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t ignored = ::write(fd, &byte, 1);
    }
}

} // namespace platform
