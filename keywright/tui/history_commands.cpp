// Undo, redo and clearing the key (a clear is one step, so it can be undone).
#include "keywright/tui/commands.h"

namespace tui {
namespace {

// Puts the key of a step taken back (undo) or made again (redo) in place, with the cursor
// where the change was made.
void restoreStep(WorkbenchState& state, const std::optional<KeyStep>& step, bool undoing) {
    if (!step) {
        setStatus(state, undoing ? "Nothing to undo" : "Nothing to redo");
        return;
    }
    state.key = undoing ? step->before : step->after;
    ++state.keyVersion;
    if (step->cursor < state.text.letters.size()) {
        state.cursor = step->cursor;
        followCursor(state);
    }
    setStatus(state, undoing ? "Undone" : "Redone");
}

} // namespace

void undoCommand(WorkbenchState& state, const KeyEvent&) {
    restoreStep(state, state.history.undo(), true);
}

void redoCommand(WorkbenchState& state, const KeyEvent&) {
    restoreStep(state, state.history.redo(), false);
}

void clearKeyCommand(WorkbenchState& state, const KeyEvent&) {
    if (state.key == emptyKey()) {
        setStatus(state, "The key is empty already");
        return;
    }
    changeKey(state, emptyKey());
    setStatus(state, "Key cleared (Ctrl-Z brings it back)");
}

} // namespace tui
