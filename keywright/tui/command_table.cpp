// Which key runs which command while the text has the keys; a list or panel open over the
// text takes every key itself.
#include "keywright/tui/commands.h"

#include <array>

namespace tui {
namespace {

struct Binding {
    KeyKind kind;
    char32_t ch; // for Character and Control keys; 0 matches any character
    Command command;
};

// The first match wins, so the order counts: the entries for ?, / and the blank must stand before
// the Character entry with 0, which takes any character left over and would otherwise hand them to
// assignCommand.
constexpr std::array textBindings{
    Binding{KeyKind::Control, U'Q', quitCommand},
    Binding{KeyKind::Control, U'C', quitCommand},
    Binding{KeyKind::Control, U'Z', undoCommand},
    Binding{KeyKind::Control, U'Y', redoCommand},
    Binding{KeyKind::Control, U'K', clearKeyCommand},
    Binding{KeyKind::Control, U'S', saveSolutionCommand},
    Binding{KeyKind::Control, U'E', exportCommand},
    Binding{KeyKind::Control, U'T', hintCommand},
    Binding{KeyKind::Control, U'X', solveCommand},
    Binding{KeyKind::Control, U'O', keywordOrderCommand},
    Binding{KeyKind::Control, U'F', fillKeyedCommand},
    Binding{KeyKind::Control, U'R', cribCommand},
    Binding{KeyKind::Character, U'?', helpCommand},
    Binding{KeyKind::Character, U'/', patternCommand},
    Binding{KeyKind::Control, U'W', nextWordSetCommand},
    Binding{KeyKind::Escape, 0, stopListCommand},
    Binding{KeyKind::Character, U' ', removeCommand},
    Binding{KeyKind::Backspace, 0, removeCommand},
    Binding{KeyKind::Delete, 0, removeCommand},
    Binding{KeyKind::Character, 0, assignCommand},
    Binding{KeyKind::Enter, 0, openCandidatesCommand},
    Binding{KeyKind::Left, 0, moveCommand},
    Binding{KeyKind::Right, 0, moveCommand},
    Binding{KeyKind::Up, 0, moveCommand},
    Binding{KeyKind::Down, 0, moveCommand},
    Binding{KeyKind::Home, 0, moveCommand},
    Binding{KeyKind::End, 0, moveCommand},
    Binding{KeyKind::Tab, 0, moveCommand},
    Binding{KeyKind::BackTab, 0, moveCommand},
    Binding{KeyKind::PageUp, 0, moveCommand},
    Binding{KeyKind::PageDown, 0, moveCommand},
    Binding{KeyKind::Click, 0, moveCommand},
    Binding{KeyKind::Function, 0, openReportCommand},
};

// Kinds without a character hold 0 in the table, so the kind alone decides. One Function entry
// thus serves every function key, and the command gets the whole event to tell them apart.
bool matches(const Binding& binding, const KeyEvent& key) {
    return binding.kind == key.kind && (binding.ch == 0 || binding.ch == key.ch);
}

// Runs the command for key in the state's mode.
void dispatchKey(WorkbenchState& state, const KeyEvent& key) {
    // Tested before the window size and the mode, so quitting works in a window too small to draw
    // and while a list is open.
    if (key.kind == KeyKind::Control && (key.ch == U'Q' || key.ch == U'C')) {
        quitCommand(state, key);
        return;
    }
    if (state.screen.tooSmall) {
        return;
    }
    // The modes that return here never reach the offer made after a table command; the crib, for
    // one, calls offerKeyedFill itself once its word is put in.
    switch (state.mode) {
    case Mode::Candidates:
        candidateListKey(state, key);
        return;
    case Mode::Help:
        helpKey(state, key);
        return;
    case Mode::Pattern:
        patternKey(state, key);
        return;
    case Mode::Crib:
        cribKey(state, key);
        return;
    case Mode::Report:
        if (reportTakesKey(key)) {
            reportKey(state, key);
            return;
        }
        break; // every other key works on the text, the report staying open
    case Mode::Text:
        break;
    }
    for (const Binding& binding : textBindings) {
        if (matches(binding, key)) {
            // Compared after the command has run, so the fill-in is offered only when the key's
            // version moved. The fill-in command is left out, as it would otherwise offer itself
            // again.
            const std::uint64_t keyVersion = state.keyVersion;
            binding.command(state, key);
            if (state.keyVersion != keyVersion && binding.command != fillKeyedCommand) {
                offerKeyedFill(state);
            }
            return;
        }
    }
}

} // namespace

void handleKey(WorkbenchState& state, const KeyEvent& key) {
    // Must be read before the key is handled: only the step from unsolved to solved brings the
    // closing offer, and a key that leaves a solved text solved does not repeat it. Changes made
    // inside a list or panel count too.
    const bool solvedBefore = isSolved(state);
    dispatchKey(state, key);
    sayWhenSolved(state, solvedBefore);
    if (!solvedBefore && isSolved(state)) {
        offerKeyedFillWhenSolved(state);
    }
}

} // namespace tui
