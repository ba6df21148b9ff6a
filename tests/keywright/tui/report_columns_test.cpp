/*
 * Checks that a list of entries is laid out in as many columns as the width allows, filled
 * downwards first, with lines free of trailing blanks.
 */
#include "keywright/tui/report_panel.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportColumns, TopToBottomThenLeftToRight) {
    struct Case {
        const char* what;
        std::vector<std::string> entries;
        int width;
        std::vector<std::string> lines;
    };
    // With a gap of 2, three entries of two characters need 2 + 2 + 2 + 2 + 2 = 10; at 9 they fall
    // back to two columns.
    const Case cases[] = {
        {"nothing", {}, 20, {}},
        {"one column when only one fits", {"A 1", "B 22", "C 3"}, 5, {"A 1", "B 22", "C 3"}},
        {"two columns", {"A 1", "B 22", "C 3"}, 10, {"A 1   C 3", "B 22"}},
        {"exactly the width", {"AB", "CD", "EF"}, 10, {"AB  CD  EF"}},
        {"one short of the width", {"AB", "CD", "EF"}, 9, {"AB  EF", "CD"}},
        {"an entry wider than the width", {"ABCDEFGH"}, 4, {"ABCDEFGH"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tui::arrangeInColumns(c.entries, c.width, 2), c.lines) << c.what;
    }
}

} // namespace
