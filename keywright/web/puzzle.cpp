/*
 * Holds one text's key in memory and lets a change through only when it was made from the key as
 * it stands. The public calls that touch the key take the mutex and compare the store with what
 * was last seen there; those that change the key then check the caller's version. A change that
 * goes through saves the old key for undo or redo, raises the version and writes key and cursor to
 * the store. The private helpers expect the mutex to be held already, and as it is not recursive
 * they must not call those public ones.
 */
#include "keywright/web/puzzle.h"

#include "model/letters.h"
#include "model/pattern.h"
#include "model/text_reading.h"

#include <algorithm>
#include <utility>

namespace web {
namespace {

constexpr const char* staleMessage =
    "The key was changed in another tab or window meanwhile: here it is as it stands now";

std::string upper(char c) {
    return std::string(1, model::upperCase(c));
}

// Whether word (capitals, as long as pattern) fits pattern under key as the dictionary
// search decides it.
bool wordFits(const std::string& pattern, const std::string& word, const model::KeyTable& key) {
    // The length limit is checked first because both buffers below have a fixed size.
    if (pattern.empty() || pattern.size() > model::longestPattern ||
        word.size() != pattern.size()) {
        return false;
    }
    char code[model::patternBufferSize];
    char templ[model::patternBufferSize];
    model::patternCode(pattern.c_str(), code);
    model::knownTemplate(pattern.c_str(), templ, key);
    return model::entryFits(code, word.c_str(), templ, key);
}

// The letter test comes first so that no other character is turned into an index.
bool occursIn(const model::LetterStatistics& statistics, char cipher) {
    return model::isLetter(cipher) &&
           statistics.letterCount[static_cast<std::size_t>(model::letterIndex(cipher))] > 0;
}

} // namespace

std::size_t letterCount(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return model::isLetter(c); }));
}

// bytes_ is declared before statistics_, so the text is in place when readText reads it; the
// parameter has been moved from by then.
Puzzle::Puzzle(std::string id, std::string name, std::string bytes, SessionStore& store)
    : id_(std::move(id)), name_(std::move(name)), bytes_(std::move(bytes)),
      statistics_(model::readText(bytes_).statistics), store_(store) {
    // A key found at opening is the starting point and adds no undo step. Noting it in seen_ keeps
    // the next call from taking it for a change made elsewhere.
    KeptKey kept;
    if (store_.read(bytes_, kept) == KeptRead::Found) {
        key_ = kept.key;
        cursor_ = kept.cursor;
        seen_ = kept;
    }
}

bool Puzzle::takeOverKeptKey(std::string& message) {
    KeptKey kept;
    // The store counts as changed when it differs from what was last read or written there, not
    // when it differs from key_. If a write failed and the store still holds the old key, that
    // equals seen_, so the newer key in memory stays.
    if (store_.read(bytes_, kept) != KeptRead::Found || kept == seen_) {
        return false;
    }
    seen_ = kept;
    // The same key with another cursor is noted but makes no step: the version and this puzzle's
    // cursor stay as they are.
    if (kept.key == key_) {
        return false;
    }
    step(kept.key);
    cursor_ = kept.cursor;
    message = "The key was changed in another window and is shown as it was kept there (Undo "
              "brings back the one shown before)";
    return true;
}

// A new key ends the line of undone ones, so redo_ is emptied. Undo and Redo move keys between the
// two stacks themselves and must not come through here.
void Puzzle::step(const model::KeyTable& after) {
    undo_.push_back(key_);
    redo_.clear();
    key_ = after;
    ++version_;
}

void Puzzle::keep(std::string& message, bool& warning) {
    const KeptKey kept{key_, cursor_};
    std::string error;
    if (store_.write(bytes_, kept, error)) {
        seen_ = kept;
    } else {
        // The change stays in effect in memory although it was not written. The failure is put in
        // front of what the change itself had to say.
        message =
            "The key could not be kept (" + error + ")" + (message.empty() ? "" : ": " + message);
        warning = true;
    }
}

PuzzleView Puzzle::viewLocked(std::string message, bool warning) const {
    PuzzleView view;
    view.id = id_;
    view.name = name_;
    view.key = key_;
    view.cursor = cursor_;
    view.version = version_;
    view.canUndo = !undo_.empty();
    view.canRedo = !redo_.empty();
    view.message = std::move(message);
    view.warning = warning;
    return view;
}

PuzzleView Puzzle::view() {
    const std::lock_guard lock(mutex_);
    std::string message;
    takeOverKeptKey(message);
    return viewLocked(message, !message.empty());
}

// Key and version are copied under one lock so that they belong together. Passing that version to
// takeReading later makes it fail if the key changed in between.
model::KeyTable Puzzle::key(std::uint64_t& version) {
    const std::lock_guard lock(mutex_);
    std::string message;
    takeOverKeptKey(message);
    version = version_;
    return key_;
}

ChangeOutcome Puzzle::apply(const KeyChange& change, std::string& message) {
    model::KeyTable after = key_;
    switch (change.op) {
    case KeyOp::Assign: {
        if (!occursIn(statistics_, change.cipher) || !model::isLetter(change.plain)) {
            message = "Give a cipher letter of the text a plain letter a-z";
            return ChangeOutcome::Refused;
        }
        const char plain = model::lowerCase(change.plain);
        const char owner = model::cipherLetterFor(after, plain);
        const char cipher = model::upperCase(change.cipher);
        if (owner == cipher) {
            message = upper(cipher) + " is " + plain + " already";
            return ChangeOutcome::Unchanged;
        }
        // A plain letter belongs to one cipher letter at most: with Q as e, assigning e to X first
        // frees Q, and the message is "X is e (taken from Q)".
        if (owner != 0) {
            model::removeLetter(after, owner);
        }
        model::assignLetter(after, cipher, plain);
        message = upper(cipher) + " is " + plain +
                  (owner != 0 ? " (taken from " + upper(owner) + ")" : "");
        break;
    }
    case KeyOp::Remove: {
        const auto at = static_cast<std::size_t>(model::letterIndex(change.cipher));
        if (!model::isLetter(change.cipher) || after[at] == model::unknownLetter) {
            message = "That letter has no plain letter";
            return ChangeOutcome::Unchanged;
        }
        model::removeLetter(after, change.cipher);
        message = upper(change.cipher) + " has no plain letter now";
        break;
    }
    case KeyOp::Clear:
        if (after == model::emptyKey()) {
            message = "The key is empty already";
            return ChangeOutcome::Unchanged;
        }
        model::clearKeyTable(after);
        message = "The key is cleared (Undo brings it back)";
        break;
    case KeyOp::Undo:
        if (undo_.empty()) {
            message = "Nothing to undo";
            return ChangeOutcome::Unchanged;
        }
        redo_.push_back(key_);
        key_ = undo_.back();
        undo_.pop_back();
        // The version grows here too instead of going back: a change takes 1 to 2, and undoing it
        // gives 3. A tab still at 1 is stale even though the key is the same again.
        ++version_;
        message = "Undone";
        return ChangeOutcome::Changed;
    case KeyOp::Redo:
        if (redo_.empty()) {
            message = "Nothing to redo";
            return ChangeOutcome::Unchanged;
        }
        undo_.push_back(key_);
        key_ = redo_.back();
        redo_.pop_back();
        ++version_;
        message = "Redone";
        return ChangeOutcome::Changed;
    case KeyOp::Word: {
        std::string reading = change.reading;
        std::transform(reading.begin(), reading.end(), reading.begin(), model::upperCase);
        if (!wordFits(change.word, reading, key_)) {
            message = reading + " does not fit " + change.word + " under the key";
            return ChangeOutcome::Refused;
        }
        after = model::keyWithWord(key_, change.word, reading);
        std::transform(reading.begin(), reading.end(), reading.begin(), model::lowerCase);
        message = change.word + " is " + reading;
        break;
    }
    }
    // A word whose letters are all in the key already fits but changes nothing, so it adds no undo
    // step.
    if (after == key_) {
        return ChangeOutcome::Unchanged;
    }
    step(after);
    return ChangeOutcome::Changed;
}

ChangeOutcome Puzzle::change(const KeyChange& change, PuzzleView& view) {
    const std::lock_guard lock(mutex_);
    std::string message;
    // The store is read before the versions are compared: a takeover raises the version itself and
    // brings its own message, which staleMessage must not replace.
    if (takeOverKeptKey(message) || change.version != version_) {
        if (message.empty()) {
            message = staleMessage;
        }
        view = viewLocked(message, true);
        return ChangeOutcome::Stale;
    }
    // Set before apply so that keep writes the cursor together with the new key. It moves even if
    // the change is then refused, and at most to the letter count, one past the last letter.
    if (change.cursor) {
        cursor_ = std::min(*change.cursor, letterCount(bytes_));
    }
    const ChangeOutcome outcome = apply(change, message);
    bool warning = outcome == ChangeOutcome::Refused;
    if (outcome == ChangeOutcome::Changed) {
        keep(message, warning);
    }
    view = viewLocked(message, warning);
    return outcome;
}

bool Puzzle::takeReading(const model::KeyTable& key, std::uint64_t version,
                         const std::string& message, PuzzleView& view) {
    const std::lock_guard lock(mutex_);
    std::string taken;
    if (takeOverKeptKey(taken) || version != version_) {
        view = viewLocked(taken.empty() ? staleMessage : taken, true);
        return false;
    }
    // A reading equal to the key adds no step and leaves the version alone, but it is still
    // written to the store.
    if (key != key_) {
        step(key);
    }
    std::string said = message;
    bool warning = false;
    keep(said, warning);
    view = viewLocked(said, warning);
    return true;
}

} // namespace web
