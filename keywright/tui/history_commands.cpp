// Undo, redo and clearing the key (a clear is one step, so it can be undone).
#include "keywright/tui/commands.h"

namespace tui {
namespace {

void jumpTo(WorkbenchState& state, std::size_t cursor) {
    if (cursor < state.text.letters.size()) {
        state.cursor = cursor;
        followCursor(state);
    }
}

} // namespace

void undoCommand(WorkbenchState& state, const KeyEvent&) {
    const auto step = state.history.undo();
    if (!step) {
        setStatus(state, "Nothing to undo");
        return;
    }
    state.key = step->before;
    ++state.keyVersion;
    jumpTo(state, step->cursor);
    setStatus(state, "Undone");
}

void redoCommand(WorkbenchState& state, const KeyEvent&) {
    const auto step = state.history.redo();
    if (!step) {
        setStatus(state, "Nothing to redo");
        return;
    }
    state.key = step->after;
    ++state.keyVersion;
    jumpTo(state, step->cursor);
    setStatus(state, "Redone");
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
