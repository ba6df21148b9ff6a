// The test of one dictionary entry against the pattern and the key.
#pragma once

#include "workbench/core/solver_state.h"

// True when entry may stand for the pattern under the key: it is exactly as many letters
// (a-z or A-Z) as code has characters, it has the same letter-pattern code, it agrees with
// every letter of templ (the known-letter template), and where templ is blank its letter is
// not in keyTable. Entries of any other form (a short or blank line, blanks, digits, a lone
// CR) never fit.
bool entryFits(const char* code, const char* entry, const char* templ, const KeyTable& keyTable);
