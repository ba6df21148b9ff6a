// A session store held in memory, for the tests: what a face keeps is seen by the others as
// the session files would show it, and another window's change can be made by hand.
#pragma once

#include "keywright/web/session_store.h"

#include <map>
#include <mutex>
#include <string>

namespace web_testing {

class MemoryStore : public web::SessionStore {
  public:
    web::KeptRead read(std::string_view text, web::KeptKey& kept) override {
        const std::lock_guard lock(mutex_);
        const auto found = kept_.find(std::string(text));
        if (found == kept_.end()) {
            return web::KeptRead::None;
        }
        kept = found->second;
        return web::KeptRead::Found;
    }
    bool write(std::string_view text, const web::KeptKey& kept,
               std::string& error) override {
        const std::lock_guard lock(mutex_);
        if (failWrites) {
            error = "the disk is full";
            return false;
        }
        kept_[std::string(text)] = kept;
        ++writes;
        return true;
    }
    std::string describe() const override { return "kept in memory"; }

    bool failWrites = false;
    int writes = 0;

  private:
    std::mutex mutex_;
    std::map<std::string, web::KeptKey> kept_;
};

} // namespace web_testing
