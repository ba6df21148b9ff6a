#include "keywright/tui/solver_job.h"

#include <unistd.h>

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
    if (thread_.joinable()) {
        thread_.join();
    }
    running_ = true;
    cancel_ = false;
    solver::Request request;
    request.text = text;
    for (std::size_t i = 0; i < key.size(); ++i) {
        request.fixed[i] = key[i] == noLetter ? 0 : key[i];
    }
    request.timeLimitMs = timeLimitMs;
    request.cancel = &cancel_;
    SolverOutcome outcome;
    outcome.wish = wish;
    outcome.keyAtStart = key;
    thread_ = std::thread([this, request = std::move(request), outcome]() mutable {
        outcome.result = solver::solve(request);
        {
            std::lock_guard lock(mutex_);
            done_ = std::move(outcome);
        }
        running_ = false;
        if (wakeFd_ >= 0) {
            const char byte = 1;
            [[maybe_unused]] const ssize_t ignored = ::write(wakeFd_, &byte, 1);
        }
    });
    return true;
}

std::optional<SolverOutcome> SolverJob::take() {
    std::lock_guard lock(mutex_);
    std::optional<SolverOutcome> outcome = std::move(done_);
    done_.reset();
    return outcome;
}

} // namespace tui
