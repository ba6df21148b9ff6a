/*
 * Reads and writes DOS text through one buffer per DosFile, which serves a single direction, set
 * when the file is opened. On reading, dosGetcSlow takes bytes through rawGet and rawPeek, and
 * refill loads the next block once pos reaches len. On writing, dosPutc fills the buffer and
 * flushOut empties it, so the last bytes reach the file only in dosClose. The read and append
 * opens first look the name up with resolveDosName. The failed and ended flags stay set until
 * startFile prepares the structure again.
 */
#include "platform/dos_file.h"

#include "platform/read_up_to.h"
#include "platform/write_all.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool copyPath(char* out, std::size_t outSize, const char* a, const char* b) {
    const std::size_t la = std::strlen(a);
    const std::size_t lb = b == nullptr ? 0 : std::strlen(b);
    // The extra 1 is the terminator: "ab" and "c" need 4 bytes. When they do not fit, out is left
    // untouched.
    if (la + lb + 1 > outSize) {
        return false;
    }
    std::memcpy(out, a, la);
    if (b != nullptr) {
        std::memcpy(out + la, b, lb);
    }
    out[la + lb] = '\0';
    return true;
}

bool refill(DosFile& file) {
    if (file.ended) {
        return false;
    }
    const ssize_t n = readUpTo(file.fd, file.buffer.data(), file.buffer.size());
    if (n > 0) {
        file.pos = 0;
        file.len = static_cast<std::size_t>(n);
        return true;
    }
    // An error and a plain end both set ended, so later calls return at once without reading
    // again; only failed tells the two apart.
    if (n < 0) {
        file.failed = true;
    }
    file.ended = true;
    return false;
}

// The next raw byte of the file, or dosEnd.
inline int rawGet(DosFile& file) {
    if (file.pos >= file.len && !refill(file)) {
        return dosEnd;
    }
    return file.buffer[file.pos++];
}

inline int rawPeek(DosFile& file) {
    if (file.pos >= file.len && !refill(file)) {
        return dosEnd;
    }
    return file.buffer[file.pos];
}

bool flushOut(DosFile& file) {
    std::size_t written = 0;
    const int error =
        writeAll(file.fd, {reinterpret_cast<const char*>(file.buffer.data()), file.len}, written);
    // The buffer is emptied even when the write failed. Its bytes are then given up, and failed
    // makes dosPutc and dosClose report the loss.
    file.len = 0;
    if (error != 0) {
        file.failed = true;
        return false;
    }
    return true;
}

void startFile(DosFile& file, int fd, bool writing) {
    file.fd = fd;
    file.writing = writing;
    file.failed = false;
    file.ended = false;
    // One below dosEnd means nothing is pushed back. Any value from dosEnd up counts as pushed
    // back, so dosEnd itself can be returned once more through dosUngetc.
    file.pushedBack = dosEnd - 1;
    file.pos = 0;
    file.len = 0;
}

// The path to create or open for a name: an existing match of any case, else the name itself.
bool pathForWriting(const char* name, char* out, std::size_t outSize) {
    if (resolveDosName(name, out, outSize)) {
        return true;
    }
    return copyPath(out, outSize, name, nullptr);
}

} // namespace

bool resolveDosName(const char* name, char* out, std::size_t outSize) {
    if (name == nullptr || *name == '\0') {
        errno = ENOENT;
        return false;
    }
    const char* slash = std::strrchr(name, '/');
    const char* base = slash == nullptr ? name : slash + 1;
    const bool plainBase =
        *base != '\0' && std::strcmp(base, ".") != 0 && std::strcmp(base, "..") != 0;
    char directory[dosPathMax];
    DIR* dir = nullptr;
    if (plainBase) {
        if (slash == nullptr) {
            copyPath(directory, sizeof directory, ".", nullptr);
            dir = ::opendir(directory);
        } else {
            // The slash is left out except for the root: "sub/a.txt" gives length 3, "/a.txt"
            // gives 1. A directory too long for the array leaves dir null, and the lstat fallback
            // below decides.
            const std::size_t dirLength =
                slash == name ? 1 : static_cast<std::size_t>(slash - name);
            if (dirLength + 1 <= sizeof directory) {
                std::memcpy(directory, name, dirLength);
                directory[dirLength] = '\0';
                dir = ::opendir(directory);
            }
        }
    }
    // The entry spelled exactly as asked, when there is one; else, of the entries whose
    // names match without regard to case, the first in byte order.
    char best[256] = "";
    if (dir != nullptr) {
        while (const dirent* entry = ::readdir(dir)) {
            if (::strcasecmp(entry->d_name, base) != 0 ||
                std::strlen(entry->d_name) >= sizeof best) {
                continue;
            }
            // Nothing can beat an exact match, so the scan stops here. Otherwise it must go
            // through every entry, because readdir promises no order.
            if (std::strcmp(entry->d_name, base) == 0) {
                std::strcpy(best, entry->d_name);
                break;
            }
            if (best[0] == '\0' || std::strcmp(entry->d_name, best) < 0) {
                std::strcpy(best, entry->d_name);
            }
        }
        ::closedir(dir);
    }
    if (best[0] == '\0') {
        // A directory that cannot be listed, or a name that is no plain entry ("..", a
        // trailing slash): the name itself when it exists.
        struct stat st {};
        if (::lstat(name, &st) != 0) {
            return false;
        }
        if (!copyPath(out, outSize, name, nullptr)) {
            errno = ENAMETOOLONG;
            return false;
        }
        return true;
    }
    // Counts the directory part with its slash, 4 for "sub/a.txt", so the caller's spelling of the
    // directory is kept and only the last part is replaced.
    const std::size_t prefix = slash == nullptr ? 0 : static_cast<std::size_t>(slash - name) + 1;
    if (prefix + std::strlen(best) + 1 > outSize) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(out, name, prefix);
    std::strcpy(out + prefix, best);
    return true;
}

bool dosNameMissing(int error) {
    return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG;
}

bool dosFileExists(const char* name) {
    char path[dosPathMax];
    return resolveDosName(name, path, sizeof path);
}

bool dosOpenRead(DosFile& file, const char* name) {
    char path[dosPathMax];
    if (!resolveDosName(name, path, sizeof path)) {
        return false;
    }
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        // The reason is saved before close, which may change errno.
        const int reason = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        errno = reason;
        return false;
    }
    startFile(file, fd, false);
    return true;
}

bool dosOpenAppend(DosFile& file, const char* name) {
    char path[dosPathMax];
    if (!pathForWriting(name, path, sizeof path)) {
        return false;
    }
    // Read access is needed for the pread of the last byte below. With O_APPEND each write goes to
    // the current end, so it follows correctly after the file has been shortened.
    const int fd = ::open(path, O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    if (st.st_size > 0) {
        unsigned char last = 0;
        // Only a failed ftruncate refuses the file; a last byte that cannot be read is treated as
        // no end mark. A file of 10 bytes ending in 26 is cut to 9.
        if (::pread(fd, &last, 1, st.st_size - 1) == 1 && last == dosEndOfData &&
            ::ftruncate(fd, st.st_size - 1) != 0) {
            ::close(fd);
            return false;
        }
    }
    startFile(file, fd, true);
    return true;
}

bool dosOpenWrite(DosFile& file, const char* name, bool exclusive) {
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (exclusive ? O_EXCL : O_TRUNC);
    // The name is not resolved first, so where the file system tells case apart, an entry spelled
    // differently is left alone and a new file appears beside it.
    const int fd = ::open(name, flags, 0666);
    if (fd < 0) {
        return false;
    }
    startFile(file, fd, true);
    return true;
}

int dosGetcSlow(DosFile& file) {
    if (file.pushedBack >= dosEnd) {
        const int c = file.pushedBack;
        file.pushedBack = dosEnd - 1;
        return c;
    }
    const int c = rawGet(file);
    // Skipping to len drops whatever is buffered after the mark, and ended stops refill from
    // loading more, so every later read gives dosEnd too unless a character is pushed back.
    if (c == dosEndOfData) {
        file.ended = true;
        file.pos = file.len;
        return dosEnd;
    }
    // When CR is the last buffered byte, rawPeek loads the next block and sets pos to 0. That is
    // harmless because the CR is already in c, and the increment then skips the LF in the new
    // block.
    if (c == '\r' && rawPeek(file) == '\n') {
        ++file.pos;
        return '\n';
    }
    return c;
}

bool dosLastByte(const DosFile& file, int& last) {
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) {
        return false;
    }
    if (st.st_size == 0) {
        last = dosEnd;
        return true;
    }
    unsigned char byte = 0;
    if (readUpToAt(file.fd, &byte, 1, st.st_size - 1) != 1) {
        return false;
    }
    last = byte;
    return true;
}

void dosUngetc(DosFile& file, int c) {
    file.pushedBack = c;
}

bool dosPutc(DosFile& file, int c) {
    if (file.failed) {
        return false;
    }
    // Room for two bytes is required whatever the character, since LF takes two. With 65536 bytes
    // the flush comes once len reaches 65535.
    if (file.len + 2 > file.buffer.size() && !flushOut(file)) {
        return false;
    }
    if (c == '\n') {
        file.buffer[file.len++] = '\r';
    }
    file.buffer[file.len++] = static_cast<unsigned char>(c);
    return true;
}

bool dosWrite(DosFile& file, const char* data, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (!dosPutc(file, static_cast<unsigned char>(data[i]))) {
            return false;
        }
    }
    return true;
}

bool dosClose(DosFile& file) {
    if (file.fd < 0) {
        return false;
    }
    bool ok = true;
    if (file.writing) {
        // After an earlier failure the remaining bytes are not written, but the descriptor is
        // still closed below.
        ok = !file.failed && flushOut(file);
    }
    if (::close(file.fd) != 0 && file.writing) {
        ok = false;
    }
    // Marks the file closed, so a second dosClose returns false instead of closing a descriptor
    // number that may since have been reused.
    file.fd = -1;
    return ok;
}

} // namespace platform
