// Ctrl-T (hint: the solver's plain letter for the cursor's cipher letter) and Ctrl-X (solve:
// the whole key from the solver). The solver runs beside the key loop, with the letters set
// by hand fixed and without them; its outcome becomes one step of the key when it comes,
// unless the key has changed since it started.
#include "keywright/tui/commands.h"
#include "keywright/tui/solver_outcome.h"

#include <string>

namespace tui {
namespace {

bool solverCanStart(WorkbenchState& state) {
    if (!hasLetters(state)) {
        setStatus(state, nothingToSolve);
        return false;
    }
    if (state.solverBusy || state.solverWanted) {
        setStatus(state, "The solver is still at work; its answer comes on the status line");
        return false;
    }
    return true;
}

} // namespace

void hintCommand(WorkbenchState& state, const KeyEvent&) {
    if (!solverCanStart(state)) {
        return;
    }
    const char cipher = cursorLetter(state);
    state.solverWanted = SolverWish{SolverAim::Hint, cipher};
    setStatus(state, std::string("Looking for a hint for ") + cipher + "...");
}

void solveCommand(WorkbenchState& state, const KeyEvent&) {
    if (!solverCanStart(state)) {
        return;
    }
    state.solverWanted = SolverWish{SolverAim::Solve, 0};
    setStatus(state, state.key == emptyKey()
                         ? "Solving... (the keys keep working)"
                         : "Solving with and without your letters... (the keys keep working)");
}

} // namespace tui
