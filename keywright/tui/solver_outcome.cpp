#include "keywright/tui/solver_outcome.h"

#include <string>

namespace tui {
namespace {

std::string droppedText(const solver::Result& result) {
    if (result.dropped.empty()) {
        return "";
    }
    std::string text = "; dropped to find a reading:";
    for (const solver::DroppedPair& pair : result.dropped) {
        text += std::string(" ") + pair.cipher + "=" + pair.plain;
    }
    return text;
}

} // namespace

void applySolverOutcome(WorkbenchState& state, const SolverOutcome& outcome) {
    const solver::Result& result = outcome.result;
    const bool hint = outcome.wish.aim == SolverAim::Hint;
    if (result.readings.empty()) {
        setStatus(state, "The solver found no reading", true);
        return;
    }
    if (state.key != outcome.keyAtStart) {
        setStatus(state, std::string("The key changed while the solver worked: press ") +
                             (hint ? "Ctrl-T" : "Ctrl-X") + " again");
        return;
    }
    const std::array<char, 26>& reading = result.readings.front().key;
    const std::string timeUp =
        result.outcome == solver::Outcome::TimeUp ? " (the best found in the time)" : "";
    if (hint) {
        const char cipher = outcome.wish.hintLetter;
        const char plain = reading[static_cast<std::size_t>(cipher - 'A')];
        if (plain == 0) {
            setStatus(state, "The solver has no letter for " + std::string(1, cipher));
            return;
        }
        if (state.key[static_cast<std::size_t>(cipher - 'A')] == plain) {
            setStatus(state, std::string("The solver agrees: ") + cipher + " is " + plain +
                                 droppedText(result));
            return;
        }
        Key after = state.key;
        const Assignment assignment = assignLetter(after, cipher, plain);
        changeKey(state, after);
        std::string text = std::string("Hint: ") + cipher + " is " + plain;
        if (assignment.takenFrom != 0) {
            text += std::string(" (taken from ") + assignment.takenFrom + ")";
        }
        setStatus(state, text + timeUp + droppedText(result));
        return;
    }
    Key after = emptyKey();
    for (std::size_t i = 0; i < after.size(); ++i) {
        after[i] = reading[i] == 0 ? noLetter : reading[i];
    }
    if (!isValidKey(after)) {
        setStatus(state, "The solver's key gives a plain letter twice; it is not taken", true);
        return;
    }
    changeKey(state, after);
    setStatus(state, "Solved: the key from the solver, Ctrl-Z takes it back" + timeUp +
                         droppedText(result));
}

} // namespace tui
