// Saves the session in a thread of its own, so that a slow disk never holds up a key: the
// newest content waits for the writer, older ones that it never reached are dropped. A
// failure is kept for the status line, and the wake descriptor is written to so the key
// loop notices it.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace sessions {

class SessionSaver {
  public:
    SessionSaver(std::filesystem::path path, int wakeFd);
    // Writes what is still waiting, then stops the thread.
    ~SessionSaver();
    SessionSaver(const SessionSaver&) = delete;
    SessionSaver& operator=(const SessionSaver&) = delete;

    void save(std::string content);
    // The message of a failure since the last call, if any.
    std::optional<std::string> takeFailure();

  private:
    void run();

    std::filesystem::path path_;
    int wakeFd_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<std::string> pending_;
    std::optional<std::string> failure_;
    bool lastFailed_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace sessions
