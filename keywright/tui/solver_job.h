// The automatic solver run beside the key loop, so that keys keep answering while it
// searches: one run at a time, its result picked up by the loop when it is done (the wake
// descriptor is written to then), cancelled when the workbench ends. A key with letters set
// by hand is read twice at once, with those letters fixed and with nothing fixed, each
// search on half the cores, so that a wrong hand letter can be found out.
#pragma once

#include "keywright/tui/solver_outcome.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace tui {

class SolverJob {
  public:
    explicit SolverJob(int wakeFd) : wakeFd_(wakeFd) {}
    // Cancels a run still going and waits for it.
    ~SolverJob();
    SolverJob(const SolverJob&) = delete;
    SolverJob& operator=(const SolverJob&) = delete;

    // Starts a run on text with the letters of key fixed (and, when key has letters, one with
    // nothing fixed beside it); false while one is running.
    bool start(const std::string& text, const Key& key, const SolverWish& wish, int timeLimitMs);
    bool running() const { return running_; }
    // The outcome of the run that has ended, once.
    std::optional<SolverOutcome> take();

  private:
    int wakeFd_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> running_{false};
    std::mutex mutex_;
    std::optional<SolverOutcome> done_;
    std::thread thread_;
};

} // namespace tui
