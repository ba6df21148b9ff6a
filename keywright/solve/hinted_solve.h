// The solve as the options ask for it: a free search, or only keys of one keyed kind
// (--keyed), each tried with the crib (--crib) at every place where it fits.
#pragma once

#include "keywright/solve/solve_options.h"
#include "solver/crib.h"
#include "solver/solve.h"

#include <optional>

namespace solve {

// Most places of the crib that are tried, in text order; the time limit is shared by them.
constexpr std::size_t mostCribPlaces = 12;

enum class HintedOutcome {
    Solved,       // result holds the readings
    CribFitsNone, // the crib fits no place of the text: no search ran
};

struct HintedSolve {
    HintedOutcome outcome = HintedOutcome::Solved;
    solver::Result result;
    std::optional<solver::CribPlace> crib; // the crib's place that the best reading took
};

HintedSolve solveAsAsked(const solver::Request& request, const SolveOptions& options);

} // namespace solve
