// The one state-from-text helper of the component tests: a cipher text written to a
// scratch file and read into a solver state the way the workbench reads its file.
#pragma once

#include "workbench/core/solver_state.h"

#include <string>

namespace testing_support {

// initSolverState with fileName, then the reading pass and the statistics over text.
void readStateFromText(const std::string& text, workbench::SolverState& state,
                       const char* fileName = "puzzle.txt");

} // namespace testing_support
