// The figures of the reports as data: the percentages, the ranked lists, the Ideas
// candidates and the consonant/vowel separation.
#include "model/english.h"
#include "model/key.h"
#include "model/report_figures.h"

#include <climits>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

struct RoundingCase {
    model::Count count;
    model::Count total;
    const char* text;
};

TEST(PercentFormat, RoundsToOneDecimalWithExactHalvesUp) {
    const RoundingCase cases[] = {
        {1, 3, "   1 (33.3%)"},
        {2, 3, "   2 (66.7%)"},
        {1, 16, "   1 ( 6.3%)"},
        {1, 400, "   1 ( 0.3%)"},
        {3, 2000, "   3 ( 0.2%)"},
        {1, 80, "   1 ( 1.3%)"},
        {1, 8, "   1 (12.5%)"},
        {1, 6, "   1 (16.7%)"},
        {5, 40000, "   5 ( 0.0%)"},
        {7, 7, "   7 (100.0%)"},
        {0, 5, "   0 ( 0.0%)"},
        {0, 0, "   0 ( 0.0%)"},
        {1234, 2468, "1234 (50.0%)"},
        {12345, 20000, "12345 (61.7%)"},
        {INT32_MAX, INT32_MAX, "2147483647 (100.0%)"},
        {3, 1600, "   3 ( 0.2%)"},
        // Counts and totals past 32 bits, as a file of some gigabytes gives them.
        {250000000, 2500000000, "250000000 (10.0%)"},
        {2500000000, 2500000000, "2500000000 (100.0%)"},
        {1, 3000000000, "   1 ( 0.0%)"},
        {1500000001, 3000000000, "1500000001 (50.0%)"},
        {INT64_MAX, INT64_MAX, "9223372036854775807 (100.0%)"},
        {INT64_MAX / 2 + 1, INT64_MAX, "4611686018427387904 (50.0%)"},
        // Impossible figures are never shown: a count above its total, a negative count.
        {7, 5, "   7 (100.0%)"},
        {-3, 5, "  -3 ( 0.0%)"},
    };
    for (const RoundingCase& c : cases) {
        char text[64];
        const int length = model::formatCountAndPercent(text, sizeof text, c.count, c.total);
        EXPECT_STREQ(text, c.text) << c.count << " of " << c.total;
        EXPECT_EQ(length, static_cast<int>(std::string(c.text).size()));
    }
}

} // namespace
