// A session store that keeps keys in a thread of its own, so that a slow disk (a session
// file is synced before it replaces the old one) never holds up a key: a change is answered
// at once and written soon after, the newest key of a text replacing any older one still
// waiting. Reading a text gives the key waiting for it, if any. Before it writes, the thread
// reads the stored key again: when it is no longer the one last read or written here,
// another window changed it, and the waiting key is dropped rather than written over it
// (the puzzle then takes the other window's key over, its own one undo away). A failure is
// told by the next write of the same text.
#pragma once

#include "keywright/web/session_store.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace web {

class BackgroundStore : public SessionStore {
  public:
    explicit BackgroundStore(SessionStore& stored);
    // Writes what is still waiting, then stops the thread.
    ~BackgroundStore() override;
    BackgroundStore(const BackgroundStore&) = delete;
    BackgroundStore& operator=(const BackgroundStore&) = delete;

    KeptRead read(std::string_view text, KeptKey& kept) override;
    bool write(std::string_view text, const KeptKey& kept, std::string& error) override;
    std::string describe() const override { return stored_.describe(); }

    // Waits until every key waiting has been written (or dropped).
    void flush();

  private:
    struct Text {
        std::optional<KeptKey> waiting;
        std::optional<KeptKey> writing; // taken by the thread, not in the store yet
        // What the store held when last read or written here (none: nothing), once looked.
        bool looked = false;
        std::optional<KeptKey> known;
        std::optional<std::string> failure;
        std::uint64_t writes = 0; // writes ended, so a read that overlapped one is not trusted
    };
    void run();
    void writeOne(const std::string& text, const KeptKey& kept);
    Text& entryOf(std::string_view text);

    SessionStore& stored_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::map<std::string, Text, std::less<>> texts_; // by the text's bytes
    std::size_t waiting_ = 0;
    bool writing_ = false; // the thread is writing
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace web
