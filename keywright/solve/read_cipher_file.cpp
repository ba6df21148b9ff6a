#include "keywright/solve/read_cipher_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace keywright {

bool readCipherFile(const std::string& name, std::string& text, std::string& reason) {
    const bool standardInput = name == "-";
    const int fd = standardInput ? STDIN_FILENO : open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        reason = std::strerror(EISDIR);
        if (!standardInput) {
            close(fd);
        }
        return false;
    }
    text.clear();
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
            text.append(buffer, static_cast<std::size_t>(got));
            if (text.size() > largestCipherFile) {
                reason = "it is larger than 1 MiB, far beyond any cryptogram";
                ok = false;
                break;
            }
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            reason = std::strerror(errno);
            ok = false;
            break;
        }
    }
    if (!standardInput) {
        close(fd);
    }
    return ok;
}

} // namespace keywright
