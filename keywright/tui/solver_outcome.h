// What the solver's answer does to the workbench: a hint gives one cipher letter its plain
// letter, a solve the whole key; either is one step of the key, and the status line says
// what happened. When letters were set by hand, the solver read the text twice, with them
// fixed and without them; the likelier reading is taken (see reading_choice.h) and the hand
// letters it contradicts are named.
#pragma once

#include "keywright/tui/workbench_state.h"
#include "solver/solve.h"

#include <optional>
#include <string>

namespace tui {

struct SolverOutcome {
    SolverWish wish;
    Key keyAtStart{};     // the key the runs started from
    solver::Result fixed; // the letters of keyAtStart fixed (nothing, when it was empty)
    // The run with nothing fixed, made only when keyAtStart had letters.
    std::optional<solver::Result> free;
    std::string text; // the text the runs read
};

void applySolverOutcome(WorkbenchState& state, const SolverOutcome& outcome);

} // namespace tui
