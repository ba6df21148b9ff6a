/*
 * Turns a count and its total into a percentage in whole tenths, then into text, with no floating
 * point on the way.
 */
#include "workbench/reports/percent_format.h"

#include <cstdio>

std::int64_t percentTenths(std::int32_t count, std::int32_t total) {
    if (total == 0) {
        return 0;
    }
    // Integer arithmetic on the exact quotient: the tenths are count * 1000 / total, and
    // adding half the divisor before dividing rounds an exact half upward (6.25 gives 6.3).
    std::int64_t numerator = std::int64_t{count} * 1000;
    std::int64_t denominator = total;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const bool negative = numerator < 0;
    const std::int64_t magnitude = negative ? -numerator : numerator;
    // Doubling both sides keeps the half exact for odd divisors too: 1 of 16 gives (2000 + 16) /
    // 32 = 63, shown as 6.3.
    const std::int64_t tenths = (2 * magnitude + denominator) / (2 * denominator);
    return negative ? -tenths : tenths;
}

int formatCountAndPercent(char* out, std::size_t outSize, std::int32_t count, std::int32_t total) {
    const std::int64_t tenths = percentTenths(count, total);
    const std::int64_t magnitude = tenths < 0 ? -tenths : tenths;
    char percent[32];
    // The sign is written separately because -5 tenths divided by 10 is 0, which would lose the
    // minus of -0.5.
    std::snprintf(percent, sizeof percent, "%s%lld.%lld", tenths < 0 ? "-" : "",
                  static_cast<long long>(magnitude / 10), static_cast<long long>(magnitude % 10));
    const int length = std::snprintf(out, outSize, "%4d (%4s%%)", static_cast<int>(count), percent);
    if (length < 0) {
        return 0;
    }
    // snprintf returns the length the whole text needed, not the length that fitted.
    return static_cast<std::size_t>(length) < outSize ? length : static_cast<int>(outSize) - 1;
}
