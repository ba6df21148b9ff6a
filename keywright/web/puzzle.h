// One puzzle as the server holds it for every tab that shows it: the text, its letter
// statistics, the key with its undo and redo steps (without limit) and a version that grows
// with every change of the key. Each change is kept in the session store at once. Before a
// change and whenever a tab asks, the store is read again: a key that another window (the
// terminal workbench, another server) kept meanwhile is taken over as one undoable step and
// said so, never overwritten unseen. A tab names the version it saw with each change; a
// change made from an older version is refused and the tab shown the key as it stands.
#pragma once

#include "keywright/web/session_store.h"
#include "model/key.h"
#include "model/letter_statistics.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace web {

enum class KeyOp { Assign, Remove, Clear, Undo, Redo, Word };

struct KeyChange {
    KeyOp op = KeyOp::Assign;
    char cipher = 0;           // Assign, Remove: the cipher letter, A-Z
    char plain = 0;            // Assign: the plain letter, a-z
    std::string word;          // Word: the cipher word, capitals
    std::string reading;       // Word: the plain word it is taken to be
    std::uint64_t version = 0; // the version the change was made from
    std::optional<std::size_t> cursor;
};

enum class ChangeOutcome {
    Changed,   // the key changed: one step to undo
    Unchanged, // nothing to do (nothing to undo, a letter removed that had none)
    Stale,     // made from an older version, or the key was changed elsewhere: not applied
    Refused,   // the change is not possible (a word that does not fit): not applied
};

// What a tab is shown of the puzzle.
struct PuzzleView {
    std::string id;
    std::string name;
    model::KeyTable key{};
    std::size_t cursor = 0;
    std::uint64_t version = 0;
    bool canUndo = false;
    bool canRedo = false;
    std::string message; // what the last change did, or why it was refused
    bool warning = false;
};

class Puzzle {
  public:
    Puzzle(std::string id, std::string name, std::string bytes, SessionStore& store);

    const std::string& id() const { return id_; }
    const std::string& bytes() const { return bytes_; }
    const std::string& name() const { return name_; }
    const model::LetterStatistics& statistics() const { return statistics_; }

    // The puzzle as it stands, after taking over a key kept elsewhere meanwhile.
    PuzzleView view();
    ChangeOutcome change(const KeyChange& change, PuzzleView& view);
    // Makes key (the solver's reading) one step, when the key is still at version; false and
    // nothing changed otherwise.
    bool takeReading(const model::KeyTable& key, std::uint64_t version, const std::string& message,
                     PuzzleView& view);
    model::KeyTable key(std::uint64_t& version);

  private:
    // Everything below holds mutex_.
    bool takeOverKeptKey(std::string& message);
    void step(const model::KeyTable& after);
    void keep(std::string& message, bool& warning);
    PuzzleView viewLocked(std::string message, bool warning) const;
    ChangeOutcome apply(const KeyChange& change, std::string& message);

    const std::string id_;
    const std::string name_;
    const std::string bytes_;
    model::LetterStatistics statistics_;
    SessionStore& store_;
    std::mutex mutex_;
    model::KeyTable key_ = model::emptyKey();
    std::size_t cursor_ = 0;
    std::vector<model::KeyTable> undo_; // the keys before each change in effect
    std::vector<model::KeyTable> redo_; // the keys after each change undone
    std::uint64_t version_ = 1;
    std::optional<KeptKey> seen_; // what the store held when last read or written
};

// The text's letters (A-Z, either case) in order, capitals: what the cursor indexes.
std::size_t letterCount(std::string_view text);

} // namespace web
