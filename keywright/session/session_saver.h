// Saves the session in a thread of its own, so that a slow disk never holds up a key: the
// newest content waits for the writer, older ones that it never reached are dropped. What
// went wrong is kept for the face to say, once for a run of the same outcome, and the wake
// descriptor is written to so that the face's loop notices it.
#pragma once

#include "keywright/session/session_store.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace session {

// A save that did not simply write: its outcome, and the error (for Failed) or the file the
// content went to instead (for InUse and ChangedOnDisk).
struct SaveReport {
    SaveOutcome outcome = SaveOutcome::Written;
    SessionError detail;
};

class SessionSaver {
  public:
    // store is used only by the saver's thread from here on, and must outlive the saver.
    SessionSaver(SessionStore& store, int wakeFd);
    // Writes what is still waiting, then stops the thread.
    ~SessionSaver();
    // The same, sooner: nothing is saved after it.
    void stop();
    SessionSaver(const SessionSaver&) = delete;
    SessionSaver& operator=(const SessionSaver&) = delete;

    void save(std::string content);
    // The report of a save that did not write, since the last call, if any.
    std::optional<SaveReport> takeReport();
    // The report of the newest save when it did not write (the one that counts at the end).
    std::optional<SaveReport> lastUnwritten();

  private:
    void run();

    SessionStore& store_;
    int wakeFd_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<std::string> pending_;
    std::optional<SaveReport> report_;
    std::optional<SaveReport> lastUnwritten_;
    SaveOutcome lastOutcome_ = SaveOutcome::Written;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace session
