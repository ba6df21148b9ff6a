// Suggestions for the cipher letters not yet in the key, from English letter frequencies.
#pragma once

#include "workbench/core/solver_state.h"

#include <array>

// Percentage of each letter a..z in ordinary English text.
extern const std::array<float, 26> englishFrequency;

void showSuggestions(const std::array<float, 26>& frequency, const CountArray& letterCount,
                     std::int32_t letterTotal, double tolerance, const KeyTable& keyTable,
                     const char* heading);
