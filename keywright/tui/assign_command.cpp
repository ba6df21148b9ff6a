// Typing a plain letter for the cursor's cipher letter, and Space, Delete or Backspace to
// take it away. As in a text field: after a letter the cursor goes on, to the next letter
// still without a plain letter; Backspace goes back one letter and clears it.
#include "keywright/tui/commands.h"
#include "model/letters.h"

#include <string>

namespace tui {
namespace {

bool needLetter(WorkbenchState& state) {
    if (hasLetters(state)) {
        return true;
    }
    setStatus(state, nothingToSolve);
    return false;
}

// The next letter after the cursor whose cipher letter has no plain letter yet; the next
// letter when every later one has one; the cursor itself at the text's last letter.
std::size_t nextOpenLetter(const WorkbenchState& state) {
    const std::size_t count = state.text.letters.size();
    for (std::size_t i = state.cursor + 1; i < count; ++i) {
        const char cipher = cipherCapital(state.text.glyphs[state.text.letters[i]]);
        if (state.key[cipher - 'A'] == noLetter) {
            return i;
        }
    }
    return state.cursor + 1 < count ? state.cursor + 1 : state.cursor;
}

void removeAtCursor(WorkbenchState& state) {
    const char cipher = cursorLetter(state);
    Key after = state.key;
    if (!removeLetter(after, cipher)) {
        setStatus(state, std::string(1, cipher) + " has no plain letter yet");
        return;
    }
    changeKey(state, after);
    setStatus(state, std::string(1, cipher) + " removed");
}

} // namespace

void assignCommand(WorkbenchState& state, const KeyEvent& key) {
    if (!model::isLetter(key.ch)) {
        setStatus(state, "Type a letter a-z, or ? for the keys.");
        return;
    }
    if (!needLetter(state)) {
        return;
    }
    const char cipher = cursorLetter(state);
    Key after = state.key;
    const Assignment assignment = assignLetter(after, cipher, static_cast<char>(key.ch));
    const char plain = after[cipher - 'A'];
    changeKey(state, after);
    if (assignment.takenFrom != 0) {
        setStatus(state, std::string(1, plain) + " taken from " + assignment.takenFrom);
    } else {
        setStatus(state, std::string(1, cipher) + " is " + plain);
    }
    state.cursor = nextOpenLetter(state);
    followCursor(state);
}

void removeCommand(WorkbenchState& state, const KeyEvent& key) {
    if (!needLetter(state)) {
        return;
    }
    if (key.kind == KeyKind::Backspace) {
        if (state.cursor == 0) {
            setStatus(state, "No letter before the cursor (Del clears the one under it)");
            return;
        }
        --state.cursor;
        followCursor(state);
    }
    removeAtCursor(state);
}

} // namespace tui
