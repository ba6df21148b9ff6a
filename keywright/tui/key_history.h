// Undo and redo of the key, without limit: every change is one step holding the key before
// and after it and where the cursor stood.
#pragma once

#include "keywright/tui/key_edits.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace tui {

struct KeyStep {
    Key before{};
    Key after{};
    std::size_t cursor = 0; // the letter index of the cursor when the change was made
};

class KeyHistory {
  public:
    // Records a change; the steps that had been undone can no longer be redone.
    void record(const KeyStep& step);
    // The step to take back, or none when there is nothing to undo.
    std::optional<KeyStep> undo();
    // The step to make again, or none.
    std::optional<KeyStep> redo();

  private:
    std::vector<KeyStep> steps_;
    std::size_t done_ = 0; // steps_[0, done_) are in effect
};

} // namespace tui
