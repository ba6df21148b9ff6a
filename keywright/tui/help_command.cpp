// ?: the list of every key over the text; any key closes it.
#include "keywright/tui/commands.h"

namespace tui {

void helpCommand(WorkbenchState& state, const KeyEvent&) {
    state.mode = Mode::Help;
    setStatus(state, "Any key closes this list");
}

void helpKey(WorkbenchState& state, const KeyEvent&) {
    state.mode = Mode::Text;
    setStatus(state, "");
}

} // namespace tui
