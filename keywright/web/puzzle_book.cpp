/*
 * Finds or creates the shared puzzle for a name and text, under an id made from a hash of both.
 * One mutex guards the map and the use counter, and makeRoom relies on its caller holding it.
 * Opening and finding both stamp an entry with the next counter value, so the lowest stamp marks
 * the entry to drop.
 */
#include "keywright/web/puzzle_book.h"

#include <cstdio>

namespace web {
namespace {

// FNV-1a, 64 bits, over the name, a zero byte and the text.
std::uint64_t hashOf(const std::string& name, const std::string& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    const auto add = [&hash](unsigned char c) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    };
    for (const char c : name) {
        add(static_cast<unsigned char>(c));
    }
    // The zero byte keeps name and text apart: name "ab" with text "c" would otherwise hash like
    // name "a" with text "bc".
    add(0);
    for (const char c : bytes) {
        add(static_cast<unsigned char>(c));
    }
    return hash;
}

} // namespace

std::string puzzleId(const std::string& name, const std::string& bytes) {
    // Sixteen hex digits and the closing null.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx",
                  static_cast<unsigned long long>(hashOf(name, bytes)));
    return text;
}

std::shared_ptr<Puzzle> PuzzleBook::open(const std::string& name, std::string bytes) {
    std::string id = puzzleId(name, bytes);
    const std::lock_guard lock(mutex_);
    // Two texts of one hash (never seen, but possible) are told apart by a suffix.
    for (int suffix = 1;; ++suffix) {
        const auto found = held_.find(id);
        if (found == held_.end()) {
            break;
        }
        if (found->second.puzzle->bytes() == bytes && found->second.puzzle->name() == name) {
            found->second.lastUse = ++uses_;
            return found->second.puzzle;
        }
        // Built from the plain hash each time, so a third such text gets "-2", not "-1-2".
        id = puzzleId(name, bytes) + "-" + std::to_string(suffix);
    }
    makeRoom();
    auto puzzle = std::make_shared<Puzzle>(id, name, std::move(bytes), store_);
    held_[id] = {puzzle, ++uses_};
    return puzzle;
}

std::shared_ptr<Puzzle> PuzzleBook::find(const std::string& id) {
    const std::lock_guard lock(mutex_);
    const auto found = held_.find(id);
    if (found == held_.end()) {
        return nullptr;
    }
    found->second.lastUse = ++uses_;
    return found->second.puzzle;
}

void PuzzleBook::makeRoom() {
    // With 64 held, one is dropped and the new one makes 64 again. A caller still holding the
    // dropped puzzle's shared pointer can go on using it.
    while (held_.size() >= puzzlesHeld) {
        auto oldest = held_.begin();
        for (auto it = held_.begin(); it != held_.end(); ++it) {
            if (it->second.lastUse < oldest->second.lastUse) {
                oldest = it;
            }
        }
        held_.erase(oldest);
    }
}

} // namespace web
