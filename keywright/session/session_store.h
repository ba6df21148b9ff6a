// One run's hold on the session file of its text: what the file held when this run read it,
// so that a save never overwrites what another run (or anything else) wrote since; a lock
// that tells a second run on the same text that the first is still at work; and the kept
// key of a run that began empty, put aside before that run first writes over it.
//
// A save that may not replace the session file keeps its content in the conflict file
// beside it (NAME.session.conflict), so that no run's key is lost; the earlier key of a run
// that began empty goes to NAME.session.earlier. Both are session files of the same format.
#pragma once

#include "keywright/session/session_file.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace session {

enum class SaveOutcome {
    Written,       // the session file holds the content
    Unchanged,     // it held the content already: nothing was written
    InUse,         // another run has the text open: the content went to the conflict file
    ChangedOnDisk, // the file changed since this run read or wrote it: the content went to
                   // the conflict file, and the session file was left as it is
    Failed,        // nothing could be written; the error says why
};

class SessionStore {
  public:
    // Takes the text's lock when no other run holds it, and removes the temporary files that
    // ended runs left in the directory. Reads nothing yet.
    explicit SessionStore(std::filesystem::path path);
    // Gives the lock back.
    ~SessionStore();
    SessionStore(const SessionStore&) = delete;
    SessionStore& operator=(const SessionStore&) = delete;

    // True when another run held the text's lock when last asked.
    bool inUseElsewhere() const { return lock_ == Lock::Busy; }
    // Reads and checks the session file, and remembers what it held.
    SessionLoad load(std::uint64_t hash, std::size_t size, SavedSession& session);
    // For a run that began empty: before its first write replaces a session file, the
    // file's content is kept as the earlier file.
    void keepEarlierBeforeFirstWrite() { keepEarlier_ = true; }
    // Writes content unless the file changed since this run read or wrote it, or another
    // run has the text open. error says why a save failed, and where.
    SaveOutcome save(std::string_view content, SessionError& error);

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path conflictPath() const;
    std::filesystem::path earlierPath() const;

  private:
    enum class Lock { Held, Busy, Unavailable };
    Lock takeLock();
    SaveOutcome keepAside(std::string_view content, SaveOutcome outcome, SessionError& error);

    std::filesystem::path path_;
    std::filesystem::path lockPath_;
    int lockFd_ = -1;
    Lock lock_ = Lock::Unavailable;
    // What stood at the path when this run last read or wrote it; none before it looked.
    std::optional<StoredBytes> known_;
    bool keepEarlier_ = false;
};

} // namespace session
