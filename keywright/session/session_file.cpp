#include "keywright/session/session_file.h"

#include "platform/write_all.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace sessions {
namespace {

constexpr std::string_view headerLine = "keywright session 1";
constexpr char keyBlank = '.';
// A session file is a few lines: anything much longer is no session file.
constexpr std::size_t sessionSizeLimit = 4096;

std::string hex(std::uint64_t value) {
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(value));
    return buffer;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            lines.push_back(text);
            break;
        }
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool parseNumber(std::string_view text, std::size_t& value) {
    if (text.empty()) {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Creates each missing directory of path, the new ones for the user alone.
bool makeDirectories(const std::filesystem::path& path, std::string& error) {
    std::filesystem::path partial;
    for (const auto& part : path) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            error = partial.string() + ": " + std::strerror(errno);
            return false;
        }
    }
    return true;
}

} // namespace

std::uint64_t contentHash(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::optional<std::filesystem::path> sessionDirectory(const char* xdgStateHome, const char* home) {
    if (xdgStateHome != nullptr && xdgStateHome[0] == '/') {
        return std::filesystem::path(xdgStateHome) / "keywright";
    }
    if (home != nullptr && home[0] == '/') {
        return std::filesystem::path(home) / ".local" / "state" / "keywright";
    }
    return std::nullopt;
}

std::filesystem::path sessionPath(const std::filesystem::path& directory, std::uint64_t hash) {
    return directory / (hex(hash) + ".session");
}

std::string formatSession(std::uint64_t hash, std::size_t size, const SavedSession& session) {
    std::string key;
    for (const char c : session.key) {
        key += c == model::unknownLetter ? keyBlank : c;
    }
    std::string body = std::string(headerLine) + "\n";
    body += "text " + hex(hash) + " " + std::to_string(size) + "\n";
    body += "key " + key + "\n";
    body += "cursor " + std::to_string(session.cursor) + "\n";
    return body + "check " + hex(contentHash(body)) + "\n";
}

SessionRead parseSession(std::string_view content, std::uint64_t hash, std::size_t size,
                         SavedSession& session) {
    const std::vector<std::string_view> lines = splitLines(content);
    if (lines.size() != 5 || lines[0] != headerLine || content.back() != '\n') {
        return SessionRead::Damaged;
    }
    const std::size_t checkAt = content.size() - lines[4].size() - 1;
    if (lines[4] != "check " + hex(contentHash(content.substr(0, checkAt)))) {
        return SessionRead::Damaged;
    }
    if (lines[1] != "text " + hex(hash) + " " + std::to_string(size)) {
        return SessionRead::Damaged;
    }
    const std::string_view keyText = lines[2];
    if (keyText.size() != 4 + 26 || keyText.substr(0, 4) != "key ") {
        return SessionRead::Damaged;
    }
    SavedSession read;
    for (std::size_t i = 0; i < 26; ++i) {
        const char c = keyText[4 + i];
        read.key[i] = c == keyBlank ? model::unknownLetter : c;
    }
    if (!model::isValidKey(read.key)) {
        return SessionRead::Damaged;
    }
    const std::string_view cursorText = lines[3];
    if (cursorText.substr(0, 7) != "cursor " || !parseNumber(cursorText.substr(7), read.cursor)) {
        return SessionRead::Damaged;
    }
    session = read;
    return SessionRead::Restored;
}

SessionLoad loadSession(const std::filesystem::path& path, std::uint64_t hash, std::size_t size,
                        SavedSession& session) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return SessionLoad::Missing;
    }
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    std::string content;
    if (regular) {
        content.resize(sessionSizeLimit + 1);
        std::size_t got = 0;
        while (got < content.size()) {
            const ssize_t n = ::read(fd, content.data() + got, content.size() - got);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        content.resize(got);
    }
    ::close(fd);
    if (!regular || content.size() > sessionSizeLimit ||
        parseSession(content, hash, size, session) != SessionRead::Restored) {
        return SessionLoad::Damaged;
    }
    return SessionLoad::Restored;
}

SessionWrite writeSessionFile(const std::filesystem::path& path, std::string_view content,
                              std::string& error) {
    if (!makeDirectories(path.parent_path(), error)) {
        return SessionWrite::Failed;
    }
    const std::string temporary = path.string() + ".tmp" + std::to_string(::getpid());
    // A file left by an earlier run of the same process number goes first; the new one is
    // made afresh, never through a link.
    ::unlink(temporary.c_str());
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = temporary + ": " + std::strerror(errno);
        return SessionWrite::Failed;
    }
    std::size_t done = 0;
    int failure = platform::writeAll(fd, content, done);
    if (failure == 0 && ::fsync(fd) != 0 && errno != EINVAL) {
        failure = errno;
    }
    if (::close(fd) != 0 && failure == 0) {
        failure = errno;
    }
    if (failure == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) {
        failure = errno;
    }
    if (failure != 0) {
        ::unlink(temporary.c_str());
        error = path.string() + ": " + std::strerror(failure);
        return SessionWrite::Failed;
    }
    return SessionWrite::Written;
}

} // namespace sessions
