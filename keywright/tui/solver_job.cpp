/*
 * Runs the solver on a background thread and hands its outcome back through one slot guarded by a
 * mutex. start() launches the thread, which starts and joins a second one when the key has
 * letters; take() empties the slot. thread_ itself has no lock, so start() and destruction must
 * not overlap.
 */
#include "keywright/tui/solver_job.h"

#include "platform/wake_pipe.h"

#include <algorithm>

namespace tui {

SolverJob::~SolverJob() {
    cancel_ = true;
    if (thread_.joinable()) {
        thread_.join();
    }
}

bool SolverJob::start(const std::string& text, const Key& key, const SolverWish& wish,
                      int timeLimitMs) {
    if (running_) {
        return false;
    }
    // A thread that has finished is still joinable, and assigning over it would end the program.
    if (thread_.joinable()) {
        thread_.join();
    }
    running_ = true;
    cancel_ = false;
    solver::Request fixed;
    fixed.text = text;
    for (std::size_t i = 0; i < key.size(); ++i) {
        fixed.fixed[i] = key[i] == noLetter ? 0 : key[i];
    }
    fixed.timeLimitMs = timeLimitMs;
    fixed.cancel = &cancel_;
    const bool readFree = key != emptyKey();
    if (readFree) {
        // With 8 cores each search gets 4; a reported count of 0 or 1 still gives 1.
        fixed.threads = std::max(1u, std::thread::hardware_concurrency() / 2);
    }
    SolverOutcome outcome;
    outcome.wish = wish;
    outcome.keyAtStart = key;
    outcome.text = text;
    thread_ = std::thread([this, fixed = std::move(fixed), readFree, outcome]() mutable {
        std::thread freeRun;
        if (readFree) {
            outcome.free.emplace();
            freeRun = std::thread([&fixed, &outcome] {
                solver::Request request = fixed;
                request.fixed = {};
                *outcome.free = solver::solve(request);
            });
        }
        outcome.fixed = solver::solve(fixed);
        if (freeRun.joinable()) {
            freeRun.join();
        }
        {
            std::lock_guard lock(mutex_);
            done_ = std::move(outcome);
        }
        // Cleared only after done_ is filled, so whoever sees running() turn false, or is woken,
        // finds the outcome there.
        running_ = false;
        platform::wakeUp(wakeFd_);
    });
    return true;
}

std::optional<SolverOutcome> SolverJob::take() {
    std::lock_guard lock(mutex_);
    std::optional<SolverOutcome> outcome = std::move(done_);
    // Moving out leaves done_ engaged; without the reset a second take() would return a hollow
    // outcome.
    done_.reset();
    return outcome;
}

} // namespace tui
