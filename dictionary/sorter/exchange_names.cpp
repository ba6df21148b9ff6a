#include "dictionary/sorter/exchange_names.h"

#include "platform/console.h"
#include "platform/dos_file.h"
#include "platform/read_up_to.h"
#include "platform/write_all.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace sorter {

namespace {

bool exists(const char* name) {
    char path[platform::dosPathMax];
    struct stat st {};
    return platform::resolveDosName(name, path, sizeof path) && ::stat(path, &st) == 0 &&
           S_ISREG(st.st_mode);
}

// Writes bytes over the file from its start, leaving the file position alone.
bool writeFromStart(int fd, const std::string& bytes) {
    std::size_t written = 0;
    return platform::writeAllAt(fd, bytes, 0, written) == 0;
}

bool readAll(const char* path, std::string& bytes) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    std::array<char, 65536> block;
    bytes.clear();
    bool ok = true;
    for (;;) {
        const ssize_t n = platform::readUpTo(fd, block.data(), block.size());
        if (n < 0) {
            ok = false;
        }
        if (n <= 0) {
            break;
        }
        bytes.append(block.data(), static_cast<std::size_t>(n));
    }
    ::close(fd);
    return ok;
}

// The backup of a linked list: a new file NAME.BAK with the bytes and permission bits of the
// file the link leads to.
bool copyToBackup(const char* target, const char* bak) {
    std::string bytes;
    struct stat st {};
    if (::stat(target, &st) != 0 || !readAll(target, bytes)) {
        return false;
    }
    const int fd = ::open(bak, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    const bool written = writeFromStart(fd, bytes) && ::fchmod(fd, st.st_mode & 07777) == 0;
    if (::close(fd) != 0 || !written) {
        ::unlink(bak);
        return false;
    }
    return true;
}

// The sorted lines into the file a link leads to, in place (it keeps its owner, its
// permission bits and every name it has), then NAME.SRT removed.
bool rewriteTarget(const char* target, const char* srt) {
    std::string bytes;
    if (!readAll(srt, bytes)) {
        return false;
    }
    const int fd = ::open(target, O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool written =
        writeFromStart(fd, bytes) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
    if (::close(fd) != 0 || !written) {
        return false;
    }
    return ::unlink(srt) == 0;
}

// The list made the backup: a second name for the same file, so that the list's own name
// never goes missing; a file system without such names has the list renamed instead.
bool makeBackup(const char* listPath, const char* bak) {
    if (::link(listPath, bak) == 0) {
        return true;
    }
    if (errno == EEXIST) {
        return false;
    }
    return std::rename(listPath, bak) == 0;
}

} // namespace

int exchangeNames(const SortNames& names) {
    if (exists(names.bak)) {
        platform::consolePrintf("\nErasing %s", names.shownBak);
        char bakPath[platform::dosPathMax];
        if (!platform::resolveDosName(names.bak, bakPath, sizeof bakPath) ||
            ::unlink(bakPath) != 0) {
            platform::consolePrintf("\nUnable to erase %s", names.shownBak);
            return 1;
        }
    }
    struct stat link {};
    char target[PATH_MAX];
    const bool linked = ::lstat(names.listPath, &link) == 0 && S_ISLNK(link.st_mode) &&
                        ::realpath(names.listPath, target) != nullptr;

    platform::consolePrintf("\nRenaming %s to %s", names.shownDct, names.shownBak);
    if (!(linked ? copyToBackup(target, names.bak) : makeBackup(names.listPath, names.bak))) {
        platform::consolePrintf("\nUnable to rename %s", names.shownDct);
        return 1;
    }
    platform::consolePrintf("\nRenaming %s to %s", names.shownSrt, names.shownDct);
    if (!(linked ? rewriteTarget(target, names.srt)
                 : std::rename(names.srt, names.listPath) == 0)) {
        platform::consolePrintf("\nUnable to rename %s", names.shownSrt);
        return 1;
    }
    platform::consoleWrite("\nDone ... not too bad, eh?\n\n");
    return 0;
}

} // namespace sorter
