// The pipe that wakes a key loop: a wake makes its read end readable, any number of wakes
// never block the thread or the signal handler that sends them, and the ends are closed with
// the pipe.
#include "platform/wake_pipe.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

bool readable(int fd) {
    pollfd ready{fd, POLLIN, 0};
    return ::poll(&ready, 1, 0) == 1 && (ready.revents & POLLIN) != 0;
}

TEST(WakePipe, AWakeIsReadAtTheReadEnd) {
    WakePipe pipe;
    ASSERT_GE(pipe.readEnd(), 0);
    ASSERT_GE(pipe.writeEnd(), 0);
    EXPECT_FALSE(readable(pipe.readEnd()));
    wakeUp(pipe.writeEnd());
    EXPECT_TRUE(readable(pipe.readEnd()));
}

TEST(WakePipe, WakesBeyondWhatThePipeHoldsNeverBlock) {
    WakePipe pipe;
    const int capacity = ::fcntl(pipe.writeEnd(), F_GETPIPE_SZ);
    ASSERT_GT(capacity, 0);
    std::atomic<bool> done = false;
    std::thread waker([&] {
        for (int i = 0; i < capacity + 100; ++i) {
            wakeUp(pipe.writeEnd());
        }
        done = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const bool inTime = done;
    EXPECT_TRUE(inTime) << "a wake blocked on a full pipe";
    char drained[4096];
    while (!done) { // lets a blocked waker finish, so that the test ends
        if (readable(pipe.readEnd())) {
            [[maybe_unused]] const ssize_t taken = ::read(pipe.readEnd(), drained, sizeof drained);
        }
    }
    waker.join();
    if (!inTime) {
        return;
    }
    EXPECT_TRUE(readable(pipe.readEnd()));
    // Nothing waits on a read either once the wakes are taken.
    while (::read(pipe.readEnd(), drained, sizeof drained) > 0) {
    }
    EXPECT_EQ(errno, EAGAIN);
}

TEST(WakePipe, ItsEndsCloseWithItAndNoPipeIsNoWake) {
    int ends[2] = {-1, -1};
    {
        WakePipe pipe;
        ends[0] = pipe.readEnd();
        ends[1] = pipe.writeEnd();
    }
    EXPECT_EQ(::fcntl(ends[0], F_GETFD), -1);
    EXPECT_EQ(::fcntl(ends[1], F_GETFD), -1);
    wakeUp(-1); // nothing to wake: no write, no crash
}

} // namespace
} // namespace platform
