#include "keywright/session/session_store.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace session {
namespace {

constexpr const char* lockSuffix = ".lock";
constexpr const char* conflictSuffix = ".conflict";
constexpr const char* earlierSuffix = ".earlier";

std::filesystem::path withSuffix(const std::filesystem::path& path, const char* suffix) {
    return std::filesystem::path(path.string() + suffix);
}

} // namespace

SessionStore::SessionStore(std::filesystem::path path)
    : path_(std::move(path)), lockPath_(withSuffix(path_, lockSuffix)) {
    removeLeftoverTemporaries(path_.parent_path());
    takeLock();
}

SessionStore::~SessionStore() {
    if (lockFd_ >= 0) {
        // Removed while still held, so that a run that opened it meanwhile finds its lock
        // gone (see takeLock) and takes a new one.
        ::unlink(lockPath_.c_str());
        ::close(lockFd_);
    }
}

std::filesystem::path SessionStore::conflictPath() const {
    return withSuffix(path_, conflictSuffix);
}

std::filesystem::path SessionStore::earlierPath() const {
    return withSuffix(path_, earlierSuffix);
}

SessionStore::Lock SessionStore::takeLock() {
    if (lockFd_ >= 0) {
        return lock_;
    }
    SessionError ignored;
    if (!makeDirectories(path_.parent_path(), ignored)) {
        return lock_ = Lock::Unavailable;
    }
    for (;;) {
        const int fd =
            ::open(lockPath_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0) {
            // Without a lock file (a directory that cannot be written) there is no other run
            // to tell apart either; the save says what is wrong.
            return lock_ = Lock::Unavailable;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool busy = errno == EWOULDBLOCK;
            ::close(fd);
            return lock_ = busy ? Lock::Busy : Lock::Unavailable;
        }
        // The lock holds only while the file is still the one at the path: a run that ended
        // may have removed it between the open and the lock.
        struct stat held {};
        struct stat named {};
        if (::fstat(fd, &held) == 0 && ::stat(lockPath_.c_str(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            lockFd_ = fd;
            return lock_ = Lock::Held;
        }
        ::close(fd);
    }
}

SessionLoad SessionStore::load(std::uint64_t hash, std::size_t size, SavedSession& session) {
    known_ = readStoredBytes(path_);
    return checkStoredSession(*known_, hash, size, session);
}

SaveOutcome SessionStore::keepAside(std::string_view content, SaveOutcome outcome,
                                    SessionError& error) {
    if (writeSessionFile(conflictPath(), content, error) != SessionWrite::Written) {
        return SaveOutcome::Failed;
    }
    error = {"", conflictPath()};
    return outcome;
}

SaveOutcome SessionStore::save(std::string_view content, SessionError& error) {
    if (takeLock() == Lock::Busy) {
        return keepAside(content, SaveOutcome::InUse, error);
    }
    const StoredBytes now = readStoredBytes(path_);
    if (known_ && now != *known_) {
        return keepAside(content, SaveOutcome::ChangedOnDisk, error);
    }
    if (now.kind == StoredBytes::Kind::Regular && now.bytes == content) {
        known_ = now;
        return SaveOutcome::Unchanged;
    }
    if (keepEarlier_ && now.kind == StoredBytes::Kind::Regular) {
        if (writeSessionFile(earlierPath(), now.bytes, error) != SessionWrite::Written) {
            return SaveOutcome::Failed;
        }
    }
    if (writeSessionFile(path_, content, error) != SessionWrite::Written) {
        return SaveOutcome::Failed;
    }
    keepEarlier_ = false;
    known_ = StoredBytes{StoredBytes::Kind::Regular, std::string(content)};
    return SaveOutcome::Written;
}

} // namespace session
