// What the solver's answer does to the workbench: a hint gives one cipher letter its plain
// letter, a solve the whole key; either is one step of the key, and the status line says
// what happened (letters the solver had to drop included).
#pragma once

#include "keywright/tui/workbench_state.h"
#include "solver/solve.h"

namespace tui {

struct SolverOutcome {
    SolverWish wish;
    Key keyAtStart{}; // the key the run started from (its letters fixed)
    solver::Result result;
};

void applySolverOutcome(WorkbenchState& state, const SolverOutcome& outcome);

} // namespace tui
