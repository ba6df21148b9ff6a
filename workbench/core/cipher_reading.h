// The workbench's one reading of its cipher file: the statistics of the whole file and the
// layout of its first 468 characters, into the solver state.
#pragma once

#include "platform/dos_file.h"
#include "workbench/core/solver_state.h"

namespace workbench {

// The reading pass over the whole file and its end-of-file steps; closes the file.
void readCipherText(platform::DosFile& file, SolverState& state);
// Totals, orders and the separation pass, once after reading.
void finishStatistics(SolverState& state);

} // namespace workbench
