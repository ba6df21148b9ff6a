// Typing a plain letter for the cursor's cipher letter, and Space, Delete or Backspace to
// take it away.
#include "keywright/tui/commands.h"

#include <string>

namespace tui {
namespace {

bool isAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

bool needLetter(WorkbenchState& state) {
    if (hasLetters(state)) {
        return true;
    }
    setStatus(state, nothingToSolve);
    return false;
}

} // namespace

void assignCommand(WorkbenchState& state, const KeyEvent& key) {
    if (!isAsciiLetter(key.ch)) {
        setStatus(state, "Type a letter a-z, or ? for the keys.");
        return;
    }
    if (!needLetter(state)) {
        return;
    }
    const char cipher = cursorLetter(state);
    Key after = state.key;
    const Assignment assignment = assignLetter(after, cipher, static_cast<char>(key.ch));
    const char plain = after[static_cast<std::size_t>(cipher - 'A')];
    changeKey(state, after);
    if (assignment.takenFrom != 0) {
        setStatus(state, std::string(1, plain) + " taken from " + assignment.takenFrom);
    } else {
        setStatus(state, std::string(1, cipher) + " is " + plain);
    }
    if (state.cursor + 1 < state.text.letters.size()) {
        ++state.cursor;
        followCursor(state);
    }
}

void removeCommand(WorkbenchState& state, const KeyEvent&) {
    if (!needLetter(state)) {
        return;
    }
    const char cipher = cursorLetter(state);
    Key after = state.key;
    if (!removeLetter(after, cipher)) {
        setStatus(state, std::string(1, cipher) + " has no plain letter yet");
        return;
    }
    changeKey(state, after);
    setStatus(state, std::string(1, cipher) + " removed");
}

} // namespace tui
