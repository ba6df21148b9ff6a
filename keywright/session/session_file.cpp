/*
 * Keeps a cipher key and cursor in a five-line text file whose last line is a hash of the lines
 * before it. Saving formats the text and replaces the file whole; loading reads a bounded number
 * of bytes, checks them, and hands over a session only when every line passes. formatSession and
 * parseSession must agree byte for byte, since several lines are checked by building the expected
 * text again and comparing.
 */
#include "keywright/session/session_file.h"

#include "model/letters.h"
#include "platform/replace_file.h"
#include "platform/whole_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace session {
namespace {

// Compared as a whole line, so changing it makes every file already saved read as Damaged.
constexpr std::string_view headerLine = "keywright session 1";
constexpr char keyBlank = '.';
// A session file is a few lines: anything much longer is no session file.
constexpr std::size_t sessionSizeLimit = 4096;

// Sixteen digits and the closing null fill the buffer. The fixed width gives each hash one
// spelling, which the file name and the line comparisons rely on.
std::string hex(std::uint64_t value) {
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(value));
    return buffer;
}

// The views point into text, which must outlive them. A final newline adds no empty line, so
// "a\nb" and "a\nb\n" split alike and the caller has to check the ending itself.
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

// The whole text must be digits: "12x" is refused, though value may already hold 12 by then.
bool parseNumber(std::string_view text, std::size_t& value) {
    if (text.empty()) {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

constexpr std::size_t npos = std::string_view::npos;

// The process number of a temporary file's name (NAME.session, maybe more, then ".tmp" and
// digits), or 0 when the name is no such file's.
pid_t temporaryOwner(std::string_view name) {
    const std::size_t mark = name.rfind(platform::replacementMark);
    if (mark == std::string_view::npos || name.substr(0, mark).find(".session") == npos) {
        return 0;
    }
    const std::string_view digits = name.substr(mark + platform::replacementMark.size());
    std::size_t pid = 0;
    // The upper bound keeps the number positive as a 32-bit pid; zero or a negative one would make
    // kill address process groups instead of one process.
    if (!parseNumber(digits, pid) || pid == 0 || pid > 0x7fffffff) {
        return 0;
    }
    return static_cast<pid_t>(pid);
}

} // namespace

// Creates each missing directory of path, the new ones for the user alone.
bool makeDirectories(const std::filesystem::path& path, SessionError& error) {
    // For /a/b this tries /, /a and /a/b in turn. EEXIST counts as success, so directories already
    // there keep their mode. An empty path creates nothing and succeeds.
    std::filesystem::path partial;
    for (const auto& part : path) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            error = {std::strerror(errno), partial};
            return false;
        }
    }
    return true;
}

std::uint64_t contentHash(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        // Without the cast, bytes from 0x80 up could be sign-extended and change the high bits of
        // the hash. The result names the files, so another way of hashing would no longer find
        // saved sessions.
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
        // The dot keeps an unknown letter visible and the key line at its full length.
        key += c == model::unknownLetter ? keyBlank : c;
    }
    std::string body = std::string(headerLine) + "\n";
    body += "text " + hex(hash) + " " + std::to_string(size) + "\n";
    body += "key " + key + "\n";
    body += "cursor " + std::to_string(session.cursor) + "\n";
    // The hash covers the four lines before, with the newline of the last one; parseSession cuts
    // at the same place.
    return body + "check " + hex(contentHash(body)) + "\n";
}

SessionRead parseSession(std::string_view content, std::uint64_t hash, std::size_t size,
                         SavedSession& session) {
    const std::vector<std::string_view> lines = splitLines(content);
    // The line count is tested first, so content is not empty when back() is reached.
    if (lines.size() != 5 || lines[0] != headerLine || content.back() != '\n') {
        return SessionRead::Damaged;
    }
    // Where the check line starts: with its 22 characters and a newline, content of 120 bytes
    // gives 97.
    const std::size_t checkAt = content.size() - lines[4].size() - 1;
    if (lines[4] != "check " + hex(contentHash(content.substr(0, checkAt)))) {
        return SessionRead::Damaged;
    }
    if (lines[1] != "text " + hex(hash) + " " + std::to_string(size)) {
        return SessionRead::Damaged;
    }
    const std::string_view keyText = lines[2];
    if (keyText.size() != 4 + model::alphabetSize || keyText.substr(0, 4) != "key ") {
        return SessionRead::Damaged;
    }
    // Filled apart from the caller's session, which stays untouched unless every check passes.
    SavedSession read;
    for (std::size_t i = 0; i < model::alphabetSize; ++i) {
        const char c = keyText[4 + i];
        read.key[i] = c == keyBlank ? model::unknownLetter : c;
    }
    if (!model::isValidKey(read.key)) {
        return SessionRead::Damaged;
    }
    const std::string_view cursorText = lines[3];
    // The prefix test comes first because substr(7) throws on a line shorter than seven
    // characters.
    if (cursorText.substr(0, 7) != "cursor " || !parseNumber(cursorText.substr(7), read.cursor)) {
        return SessionRead::Damaged;
    }
    session = read;
    return SessionRead::Restored;
}

StoredBytes readStoredBytes(const std::filesystem::path& path) {
    StoredBytes stored;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return stored;
    }
    struct stat info {};
    // Asks about the open descriptor rather than the path, so the file tested is the one read even
    // if the path is replaced meanwhile.
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    stored.kind = regular ? StoredBytes::Kind::Regular : StoredBytes::Kind::NotRegular;
    if (regular) {
        // What a failed read left, or more than the limit, is no session: the check says so.
        int error = 0;
        platform::readWholeDescriptor(fd, sessionSizeLimit, stored.bytes, error);
        // One byte over the limit is kept as the sign of a file that is too long: 5000 bytes
        // become 4097, which checkStoredSession refuses.
        stored.bytes.resize(std::min(stored.bytes.size(), sessionSizeLimit + 1));
    }
    ::close(fd);
    return stored;
}

SessionLoad checkStoredSession(const StoredBytes& stored, std::uint64_t hash, std::size_t size,
                               SavedSession& session) {
    switch (stored.kind) {
    case StoredBytes::Kind::Missing:
        return SessionLoad::Missing;
    case StoredBytes::Kind::NotRegular:
        return SessionLoad::Damaged;
    case StoredBytes::Kind::Regular:
        break;
    }
    if (stored.bytes.size() > sessionSizeLimit ||
        parseSession(stored.bytes, hash, size, session) != SessionRead::Restored) {
        return SessionLoad::Damaged;
    }
    return SessionLoad::Restored;
}

SessionLoad loadSession(const std::filesystem::path& path, std::uint64_t hash, std::size_t size,
                        SavedSession& session) {
    return checkStoredSession(readStoredBytes(path), hash, size, session);
}

SessionWrite writeSessionFile(const std::filesystem::path& path, std::string_view content,
                              SessionError& error) {
    if (!makeDirectories(path.parent_path(), error)) {
        return SessionWrite::Failed;
    }
    std::string failedOn;
    // The failure is an errno value, zero for success, and failedOn names the path to report.
    const int failure = platform::replaceFile(path.string(), content, 0600, failedOn);
    if (failure != 0) {
        error = {std::strerror(failure), failedOn};
        return SessionWrite::Failed;
    }
    return SessionWrite::Written;
}

int removeLeftoverTemporaries(const std::filesystem::path& directory) {
    std::error_code failed;
    // A directory that cannot be opened sets failed, so the loop is skipped and the count is 0.
    std::filesystem::directory_iterator entries(directory, failed);
    int removed = 0;
    for (; !failed && entries != std::filesystem::directory_iterator(); entries.increment(failed)) {
        const std::string name = entries->path().filename().string();
        const pid_t owner = temporaryOwner(name);
        // A process that still runs may be writing it (kill with no signal only asks); this
        // process's own name it replaces itself.
        const bool gone = owner != ::getpid() && ::kill(owner, 0) != 0 && errno == ESRCH;
        // Only ESRCH proves the process is gone; EPERM means it runs under another user, so its
        // file stays. An owner of 0 marks a name that is no temporary file's and must never be
        // unlinked.
        if (owner != 0 && gone && ::unlink(entries->path().c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

} // namespace session
