// The key of a cipher file kept between runs: one small file per text under the user's
// state directory, named by a hash of the text's bytes. Written whole to a temporary file
// and renamed over the old one, so a failed save never spoils the last good one; checked
// line by line on reading, so a damaged file is never trusted.
#pragma once

#include "model/key.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace session {

// FNV-1a, 64 bits.
std::uint64_t contentHash(std::string_view bytes);

// $XDG_STATE_HOME/keywright when that is an absolute path, else $HOME/.local/state/keywright;
// none when neither can be used. The arguments are the variables' values or null.
std::optional<std::filesystem::path> sessionDirectory(const char* xdgStateHome, const char* home);

std::filesystem::path sessionPath(const std::filesystem::path& directory, std::uint64_t hash);

struct SavedSession {
    model::KeyTable key = model::emptyKey();
    std::size_t cursor = 0;
};

std::string formatSession(std::uint64_t hash, std::size_t size, const SavedSession& session);

enum class SessionRead { Restored, Damaged };

// Reads what formatSession wrote for the text of this hash and size; Damaged for anything
// else (a cut, changed or foreign file, a key that gives one plain letter twice).
SessionRead parseSession(std::string_view content, std::uint64_t hash, std::size_t size,
                         SavedSession& session);

// What stands at a session file's place, as far as a session file can reach: nothing, a
// file that is not a regular one (a directory, a FIFO), or a regular file's first bytes.
struct StoredBytes {
    enum class Kind { Missing, NotRegular, Regular };
    Kind kind = Kind::Missing;
    std::string bytes; // at most one byte beyond the longest session file
    bool operator==(const StoredBytes&) const = default;
};

// Reads what stands at path without blocking on a FIFO in its place and without reading more
// than a session file can hold.
StoredBytes readStoredBytes(const std::filesystem::path& path);

enum class SessionLoad {
    Missing,  // no session file (or none that can be opened)
    Damaged,  // a file that is no session of this text, or is not a regular file
    Restored, // session holds what the file keeps
};

// Checks what was read at a session file's place as the session of this text.
SessionLoad checkStoredSession(const StoredBytes& stored, std::uint64_t hash, std::size_t size,
                               SavedSession& session);
// Reads and checks the session file at path.
SessionLoad loadSession(const std::filesystem::path& path, std::uint64_t hash, std::size_t size,
                        SavedSession& session);

enum class SessionWrite { Written, Failed };

// Why a write failed, and the file or directory it failed on.
struct SessionError {
    std::string reason;
    std::filesystem::path where;
};

// Creates each missing directory of path, the new ones for the user alone.
bool makeDirectories(const std::filesystem::path& path, SessionError& error);

// Writes content to path through a temporary file in the same directory (path with
// ".tmp" and the process number added) and a rename, creating the directory (for the user
// alone) when it is missing.
SessionWrite writeSessionFile(const std::filesystem::path& path, std::string_view content,
                              SessionError& error);

// Removes the temporary files in directory that a run ended before its rename left behind:
// those whose process is gone. Returns how many were removed.
int removeLeftoverTemporaries(const std::filesystem::path& directory);

} // namespace session
