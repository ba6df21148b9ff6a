// The possible consonants and vowels found by the contact marking.
#pragma once

#include "workbench/core/solver_state.h"

void showVowelSeparation(const CountArray& markedLetter, const CountArray& beforeMarked,
                         const CountArray& afterMarked);
