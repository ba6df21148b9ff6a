// The count-and-percentage text of the frequency lists, "%4d (%4.1f%%)" with the percentage
// rounded to one decimal, exact halves upward.
#pragma once

#include <cstddef>
#include <cstdint>

// The percentage count * 100 / total in tenths, rounded half up on its exact value;
// 0 when the total is 0.
std::int64_t percentTenths(std::int32_t count, std::int32_t total);

// Writes the formatted count and percentage into out (cut to outSize - 1 characters) and
// returns the length written.
int formatCountAndPercent(char* out, std::size_t outSize, std::int32_t count, std::int32_t total);
