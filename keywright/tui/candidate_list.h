// The candidate list's pure parts: the key a chosen word would give.
#pragma once

#include "keywright/tui/workbench_state.h"

namespace tui {

// The key with the chosen word of the open list written into it (the key itself when no
// list is open).
Key trialKey(const WorkbenchState& state);

} // namespace tui
