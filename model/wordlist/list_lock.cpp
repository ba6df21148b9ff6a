#include "model/wordlist/list_lock.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace model {

namespace {

constexpr auto retryPause = std::chrono::milliseconds(10);

// Whether the name still leads to the file open as fd.
bool nameLeadsTo(const char* name, const struct stat& held) {
    char path[platform::dosPathMax];
    struct stat now {};
    return platform::resolveDosName(name, path, sizeof path) && ::stat(path, &now) == 0 &&
           now.st_dev == held.st_dev && now.st_ino == held.st_ino;
}

} // namespace

ListLockResult lockList(const char* name, ListLock& lock, int waitMs) {
    unlockList(lock);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        if (!platform::resolveDosName(name, lock.path, sizeof lock.path)) {
            return platform::dosNameMissing(errno) ? ListLockResult::Missing
                                                   : ListLockResult::Failed;
        }
        const int fd = ::open(lock.path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            return platform::dosNameMissing(errno) ? ListLockResult::Missing
                                                   : ListLockResult::Failed;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return ListLockResult::NotAFile;
        }
        bool locked = false;
        for (;;) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                locked = true;
                break;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) {
                // A file system without locks: the tools go on as they did before locks.
                locked = true;
                break;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                break;
            }
            std::this_thread::sleep_for(retryPause);
        }
        if (!locked) {
            ::close(fd);
            return ListLockResult::InUse;
        }
        if (nameLeadsTo(name, st)) {
            lock.fd = fd;
            lock.device = st.st_dev;
            lock.inode = st.st_ino;
            return ListLockResult::Locked;
        }
        // The file locked is no longer the list (it was replaced while we waited): lock the
        // one that now has the name.
        ::close(fd);
    }
}

void unlockList(ListLock& lock) {
    if (lock.fd >= 0) {
        ::close(lock.fd);
        lock.fd = -1;
    }
}

} // namespace model
