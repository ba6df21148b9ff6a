/*
 * Puts a queue of one waiting key per text in front of a slower store, emptied by one thread. A
 * key moves from waiting to writing to known, and read looks at the first two before it asks the
 * store. The mutex guards the entries and counters but is released around calls to the store, so
 * what was learned before such a call is checked again after it. One condition variable wakes the
 * thread, the other tells flush that the thread has finished a key.
 */
#include "keywright/web/background_store.h"

#include <utility>

namespace web {

BackgroundStore::BackgroundStore(SessionStore& stored)
    : stored_(stored), thread_([this] { run(); }) {}

BackgroundStore::~BackgroundStore() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so that the thread cannot miss it between testing its condition and
        // going to sleep. The thread leaves when nothing waits, so keys still queued are written
        // before the join returns.
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

// The caller must hold the mutex. A text not met before gets an entry, and references to entries
// outlive later insertions, as the map does not move its elements.
BackgroundStore::Text& BackgroundStore::entryOf(std::string_view text) {
    const auto found = texts_.find(text);
    return found != texts_.end() ? found->second : texts_[std::string(text)];
}

KeptRead BackgroundStore::read(std::string_view text, KeptKey& kept) {
    const auto ours = [this, &text, &kept] {
        const auto found = texts_.find(text);
        if (found == texts_.end()) {
            return false;
        }
        // The waiting key is newer than the one being written, so it goes first.
        const auto& mine = found->second.waiting ? found->second.waiting : found->second.writing;
        if (mine) {
            kept = *mine;
        }
        return mine.has_value();
    };
    std::uint64_t writes = 0;
    {
        const std::lock_guard lock(mutex_);
        if (ours()) {
            return KeptRead::Found;
        }
        writes = entryOf(text).writes;
    }
    KeptKey read;
    const KeptRead outcome = stored_.read(text, read);
    const std::lock_guard lock(mutex_);
    // A write asked for meanwhile is the key of this text now.
    if (ours()) {
        return KeptRead::Found;
    }
    // The count was noted before the unlocked read. If it has grown, a write ended meanwhile and
    // this result may be older than what that write left, so it must not replace known.
    if (Text& entry = entryOf(text); entry.writes == writes) {
        entry.looked = true;
        entry.known = outcome == KeptRead::Found ? std::optional(read) : std::nullopt;
    }
    if (outcome == KeptRead::Found) {
        kept = read;
    }
    return outcome;
}

bool BackgroundStore::write(std::string_view text, const KeptKey& kept, std::string& error) {
    {
        const std::lock_guard lock(mutex_);
        Text& entry = entryOf(text);
        // waiting_ counts texts, not calls: a second key for the same text replaces the first and
        // adds nothing.
        if (!entry.waiting) {
            ++waiting_;
        }
        entry.waiting = kept;
        if (entry.failure) {
            // The failure belongs to an earlier write; the key given now is queued all the same,
            // and the failure is told once.
            error = *std::exchange(entry.failure, std::nullopt);
            wake_.notify_one();
            return false;
        }
    }
    wake_.notify_one();
    return true;
}

void BackgroundStore::flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return waiting_ == 0 && !writing_; });
}

void BackgroundStore::writeOne(const std::string& text, const KeptKey& kept) {
    KeptKey onDisk;
    const KeptRead now = stored_.read(text, onDisk);
    bool looked = false;
    std::optional<KeptKey> known;
    {
        const std::lock_guard lock(mutex_);
        looked = entryOf(text).looked;
        known = entryOf(text).known;
    }
    const std::optional<KeptKey> stored =
        now == KeptRead::Found ? std::optional(onDisk) : std::nullopt;
    // Without an earlier look there is nothing to compare with, so the key is written. A damaged
    // session is written over too.
    if (looked && now != KeptRead::Damaged && stored != known) {
        // Another window kept a key since: it stays, and this one is dropped.
        const std::lock_guard lock(mutex_);
        Text& entry = entryOf(text);
        entry.known = stored;
        entry.writing.reset();
        ++entry.writes;
        return;
    }
    std::string error;
    const bool written = stored_.write(text, kept, error);
    const std::lock_guard lock(mutex_);
    Text& entry = entryOf(text);
    entry.writing.reset();
    entry.looked = true;
    ++entry.writes;
    if (written) {
        entry.known = kept;
    } else {
        entry.failure = error;
    }
}

void BackgroundStore::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return waiting_ > 0 || stopping_; });
        if (waiting_ == 0) {
            return;
        }
        for (auto& [text, entry] : texts_) {
            if (!entry.waiting) {
                continue;
            }
            const KeptKey kept = *std::exchange(entry.waiting, std::nullopt);
            // Moved within one hold of the lock, so a read finds the key in one place or the
            // other.
            entry.writing = kept;
            --waiting_;
            writing_ = true;
            // A copy, as the map's entry is not to be relied on while the lock is released.
            const std::string name = text;
            lock.unlock();
            writeOne(name, kept);
            lock.lock();
            writing_ = false;
            break; // texts_ may have changed meanwhile: look again from the start
        }
        idle_.notify_all();
    }
}

} // namespace web
