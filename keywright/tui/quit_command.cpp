/*
 * Raises the flag that makes the key loop stop.
 */
#include "keywright/tui/commands.h"

namespace tui {

void quitCommand(WorkbenchState& state, const KeyEvent&) {
    state.quitting = true;
}

} // namespace tui
