// The puzzles the server holds, by id: one Puzzle per distinct text however many tabs show
// it, so that every tab sees the same key and its steps. At most a bounded number are held;
// the one used longest ago makes room for a new one (its key stays kept in the session
// store, only its undo steps go).
#pragma once

#include "keywright/web/puzzle.h"
#include "keywright/web/session_store.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace web {

constexpr std::size_t puzzlesHeld = 64;

class PuzzleBook {
  public:
    explicit PuzzleBook(SessionStore& store) : store_(store) {}

    // The puzzle of this text (named name: its file, or empty for a pasted one), opened now
    // or held already.
    std::shared_ptr<Puzzle> open(const std::string& name, std::string bytes);
    // The puzzle of that id, or null when none is held.
    std::shared_ptr<Puzzle> find(const std::string& id);

  private:
    struct Held {
        std::shared_ptr<Puzzle> puzzle;
        std::uint64_t lastUse = 0;
    };
    void makeRoom();

    SessionStore& store_;
    std::mutex mutex_;
    std::unordered_map<std::string, Held> held_; // by id
    std::uint64_t uses_ = 0;
};

// The id of a text: the hex digits of a 64-bit hash of its bytes and its name.
std::string puzzleId(const std::string& name, const std::string& bytes);

} // namespace web
