#include "keywright/session/session_saver.h"

#include "keywright/session/session_file.h"

#include <unistd.h>

namespace sessions {

SessionSaver::SessionSaver(std::filesystem::path path, int wakeFd)
    : path_(std::move(path)), wakeFd_(wakeFd), thread_([this] { run(); }) {}

SessionSaver::~SessionSaver() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SessionSaver::save(std::string content) {
    {
        std::lock_guard lock(mutex_);
        pending_ = std::move(content);
    }
    wake_.notify_one();
}

std::optional<std::string> SessionSaver::takeFailure() {
    std::lock_guard lock(mutex_);
    std::optional<std::string> failure = std::move(failure_);
    failure_.reset();
    return failure;
}

void SessionSaver::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_.has_value() || stopping_; });
        if (!pending_) {
            return;
        }
        const std::string content = std::move(*pending_);
        pending_.reset();
        lock.unlock();
        std::string error;
        const bool failed = writeSessionFile(path_, content, error) != SessionWrite::Written;
        lock.lock();
        // One message for a run of failures; a later success makes the next one count.
        if (failed && !lastFailed_) {
            failure_ = "The session could not be saved: " + error;
            if (wakeFd_ >= 0) {
                const char byte = 1;
                [[maybe_unused]] const ssize_t ignored = ::write(wakeFd_, &byte, 1);
            }
        }
        lastFailed_ = failed;
    }
}

} // namespace sessions
