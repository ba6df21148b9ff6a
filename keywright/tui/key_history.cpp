/*
 * Keeps the steps in one list split at done_: undo moves the split back, redo moves it forward,
 * and record drops what lies beyond it.
 */
#include "keywright/tui/key_history.h"

namespace tui {

void KeyHistory::record(const KeyStep& step) {
    steps_.resize(done_);
    steps_.push_back(step);
    done_ = steps_.size();
}

std::optional<KeyStep> KeyHistory::undo() {
    if (done_ == 0) {
        return std::nullopt;
    }
    return steps_[--done_];
}

std::optional<KeyStep> KeyHistory::redo() {
    if (done_ == steps_.size()) {
        return std::nullopt;
    }
    return steps_[done_++];
}

} // namespace tui
