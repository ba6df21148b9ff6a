// The workbench in a pseudo-terminal of 80x25: started, fed keys, its output drained and
// counted all the time, then reaped with its resource usage. Every wait is bounded.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>

namespace bench {

class PtySession {
  public:
    PtySession() = default;
    ~PtySession();
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    // Starts program with one argument in dir (TERM=xterm-256color, LC_ALL=C.UTF-8).
    bool start(const std::string& program, const char* argument, const std::string& dir);
    // Waits until text appears in the output written after byte offset from.
    bool waitFor(const char* text, std::size_t from, int timeoutMs);
    // Waits until quietMs pass without output (at most maxMs in all).
    bool waitQuiet(int quietMs, int maxMs);
    bool send(const char* bytes);
    // Waits for the program to end and reaps it (killed after timeoutMs); false when it had
    // to be killed or did not exit with status 0.
    bool finish(int timeoutMs);

    // Everything written so far; its length is the byte count.
    const std::string& output() const { return output_; }
    std::size_t bytes() const { return output_.size(); }
    std::chrono::steady_clock::time_point started() const { return started_; }
    // When the output reached by the last successful waitFor was read.
    std::chrono::steady_clock::time_point lastMatch() const { return lastMatch_; }
    // When the last output before the quiet found by waitQuiet was read.
    std::chrono::steady_clock::time_point lastOutput() const { return lastOutput_; }
    // The child's peak resident size in kilobytes, once reaped.
    long peakKilobytes() const { return usage_.ru_maxrss; }

  private:
    // Reads what is there, waiting up to timeoutMs for the first byte; false at the end.
    bool pump(int timeoutMs);
    void reap(bool kill);

    int master_ = -1;
    pid_t child_ = -1;
    bool ended_ = false;
    int status_ = -1;
    std::string output_;
    std::chrono::steady_clock::time_point started_{};
    std::chrono::steady_clock::time_point lastMatch_{};
    std::chrono::steady_clock::time_point lastOutput_{};
    struct rusage usage_ {};
};

} // namespace bench
