// Suggestions for the cipher letters not yet in the key, from English letter frequencies.
#pragma once

#include "model/key.h"
#include "model/letter_statistics.h"

#include <array>

namespace workbench {

// Each cipher letter A..Z in a column of its own: '*' under a letter in the key, otherwise
// its Ideas candidates (as many as rows 4..22 hold).
void showSuggestions(const std::array<float, model::alphabetSize>& frequency,
                     const model::CountArray& letterCount, model::Count letterTotal,
                     double tolerance, const model::KeyTable& keyTable, const char* heading);

} // namespace workbench
