/*
 * Content passes to the saver's thread through one slot, pending_, guarded by mutex_ like the
 * reports and the stop flag. The thread takes what is in the slot, lets the lock go while the
 * store writes, then locks again to record the outcome. stop() raises the flag and joins, so it
 * returns only after the last write.
 */
#include "keywright/session/session_saver.h"

#include "platform/wake_pipe.h"

namespace session {
namespace {

bool wrote(SaveOutcome outcome) {
    return outcome == SaveOutcome::Written || outcome == SaveOutcome::Unchanged;
}

} // namespace

// thread_ is declared last, so the other fields are ready when run() starts.
SessionSaver::SessionSaver(SessionStore& store, int wakeFd)
    : store_(store), wakeFd_(wakeFd), thread_([this] { run(); }) {}

SessionSaver::~SessionSaver() {
    stop();
}

void SessionSaver::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void SessionSaver::save(std::string content) {
    {
        std::lock_guard lock(mutex_);
        pending_ = std::move(content);
    }
    wake_.notify_one();
}

std::optional<SaveReport> SessionSaver::lastUnwritten() {
    std::lock_guard lock(mutex_);
    return lastUnwritten_;
}

std::optional<SaveReport> SessionSaver::takeReport() {
    std::lock_guard lock(mutex_);
    std::optional<SaveReport> report = std::move(report_);
    // Moving out of an optional leaves it engaged, so without this the next call would hand back
    // an emptied report.
    report_.reset();
    return report;
}

void SessionSaver::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_.has_value() || stopping_; });
        // Reached only with stopping_ set. Content still waiting is written first, and the next
        // pass ends the thread.
        if (!pending_) {
            return;
        }
        const std::string content = std::move(*pending_);
        pending_.reset();
        lock.unlock();
        SessionError detail;
        const SaveOutcome outcome = store_.save(content, detail);
        lock.lock();
        lastUnwritten_.reset();
        if (!wrote(outcome)) {
            lastUnwritten_ = SaveReport{outcome, detail};
        }
        // One report for a run of the same outcome; a save that writes makes the next count.
        if (!wrote(outcome) && outcome != lastOutcome_) {
            report_ = SaveReport{outcome, std::move(detail)};
            platform::wakeUp(wakeFd_);
        }
        lastOutcome_ = outcome;
    }
}

} // namespace session
