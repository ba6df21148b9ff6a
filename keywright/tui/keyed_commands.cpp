// Keyed alphabets in the workbench: the key panel in the keyword order of the alphabet the
// key fits, the fill-in of the letters that alphabet fixes, and the offer of it.
#include "keywright/tui/commands.h"

namespace tui {

void keywordOrderCommand(WorkbenchState& state, const KeyEvent&) {
    state.keyInKeywordOrder = !state.keyInKeywordOrder;
    if (!state.keyInKeywordOrder) {
        setStatus(state, "The key is shown A to Z");
    } else if (state.keyed.fitsOf(state.key).empty()) {
        setStatus(state, "The key fits no keyed alphabet yet: shown A to Z until it does");
    } else {
        setStatus(state, "The key is shown in the order of " +
                             fitName(state.keyed.fitsOf(state.key).front()));
    }
}

void fillKeyedCommand(WorkbenchState& state, const KeyEvent&) {
    const std::vector<solver::KeyedFit>& fits = state.keyed.fitsOf(state.key);
    if (fits.empty()) {
        setStatus(state, "The key fits no keyed alphabet yet", true);
        return;
    }
    const int added = lettersFilled(state.key, fits);
    if (added == 0) {
        setStatus(state, fitName(fits.front()) + " fills in nothing more");
        return;
    }
    const std::string name = fitName(fits.front());
    changeKey(state, filledKey(state.key, fits));
    setStatus(state, "Filled in " + std::to_string(added) + " letters from " + name +
                         " (Ctrl-Z takes them back)");
}

namespace {

// The offer of the keyed alphabet's letters after what the status line says first; nothing
// when the key fits no alphabet or the alphabet adds nothing.
void offerAfter(WorkbenchState& state, const std::string& first) {
    const std::vector<solver::KeyedFit>& fits = state.keyed.fitsOf(state.key);
    const int added = fits.empty() ? 0 : lettersFilled(state.key, fits);
    if (added > 0) {
        setStatus(state, (first.empty() ? "" : first + "; ") + fitName(fits.front()) +
                             " fits: ^F fills in " + std::to_string(added));
    }
}

} // namespace

void offerKeyedFill(WorkbenchState& state) {
    if (!state.statusWarning) {
        offerAfter(state, state.status);
    }
}

void offerKeyedFillWhenSolved(WorkbenchState& state) {
    offerAfter(state, solvedShortMessage);
}

} // namespace tui
