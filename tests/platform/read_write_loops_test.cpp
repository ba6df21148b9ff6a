// The kit's one read loop and one write loop: reads and writes at an offset leave the file
// position alone, and a read that a signal interrupts is made again.
#include "platform/read_up_to.h"
#include "platform/write_all.h"
#include "tests/support/temp_file.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <string>
#include <sys/time.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

class OpenFile {
  public:
    explicit OpenFile(const std::string& path) : fd_(::open(path.c_str(), O_RDWR)) {}
    ~OpenFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

TEST(ReadWriteLoops, AtAnOffsetTheFilePositionStays) {
    testing_support::TempDir dir;
    const OpenFile file(dir.write("list.dct", "ABCDEFGH"));
    ASSERT_GE(file.fd(), 0);
    ASSERT_EQ(::lseek(file.fd(), 2, SEEK_SET), 2);

    const struct {
        off_t offset;
        std::string want;
    } reads[] = {{0, "ABCD"}, {5, "FGH"}, {8, ""}, {20, ""}};
    for (const auto& r : reads) {
        char buffer[4] = {};
        const ssize_t got = readUpToAt(file.fd(), buffer, sizeof buffer, r.offset);
        ASSERT_GE(got, 0) << "offset " << r.offset;
        EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(got)), r.want)
            << "offset " << r.offset;
        EXPECT_EQ(::lseek(file.fd(), 0, SEEK_CUR), 2) << "offset " << r.offset;
    }

    std::size_t written = 0;
    EXPECT_EQ(writeAllAt(file.fd(), "xyz", 3, written), 0);
    EXPECT_EQ(written, 3u);
    EXPECT_EQ(::lseek(file.fd(), 0, SEEK_CUR), 2);
    EXPECT_EQ(dir.read("list.dct"), "ABCxyzGH");
}

TEST(ReadWriteLoops, AFailedReadGivesItsError) {
    char buffer[4];
    errno = 0;
    EXPECT_EQ(readUpTo(-1, buffer, sizeof buffer), -1);
    EXPECT_EQ(errno, EBADF);
    std::size_t written = 7;
    EXPECT_EQ(writeAll(-1, "abc", written), EBADF);
    EXPECT_EQ(written, 0u);
}

std::atomic<bool> alarmRang{false};

void onAlarm(int) {
    alarmRang = true;
}

// A signal whose handler does not ask for restarted calls comes while the read waits on an
// empty pipe; the bytes are written only after it was handled.
TEST(ReadWriteLoops, AnInterruptedReadIsMadeAgain) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    struct sigaction action {};
    action.sa_handler = onAlarm;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART: the waiting read fails with EINTR
    struct sigaction before {};
    ASSERT_EQ(::sigaction(SIGALRM, &action, &before), 0);
    alarmRang = false;

    // The writer never takes the signal, so it reaches the thread waiting in the read.
    sigset_t alarmOnly;
    sigemptyset(&alarmOnly);
    sigaddset(&alarmOnly, SIGALRM);
    pthread_sigmask(SIG_BLOCK, &alarmOnly, nullptr);
    std::thread writer([&] {
        while (!alarmRang) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::size_t written = 0;
        writeAll(pipeEnds[1], "late", written);
    });
    pthread_sigmask(SIG_UNBLOCK, &alarmOnly, nullptr);

    itimerval timer{};
    timer.it_value.tv_usec = 50000;
    ASSERT_EQ(::setitimer(ITIMER_REAL, &timer, nullptr), 0);
    char buffer[8] = {};
    const ssize_t got = readUpTo(pipeEnds[0], buffer, sizeof buffer);
    writer.join();
    ::sigaction(SIGALRM, &before, nullptr);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);

    EXPECT_TRUE(alarmRang);
    ASSERT_EQ(got, 4);
    EXPECT_EQ(std::string(buffer, 4), "late");
}

} // namespace
} // namespace platform
