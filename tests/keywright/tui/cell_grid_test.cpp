// Text put into the workbench's grid: every character a cell, shown as the cipher text's
// decoding shows it, whatever the text holds, and never past the columns it is given.
#include "keywright/tui/cell_grid.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

constexpr int gridWidth = 12;

struct PutCase {
    const char* text;
    const char* shown; // the row's first columns; blanks after them
};

// The text with every byte outside printable ASCII written as \xNN, for the test's name.
void PrintTo(const PutCase& put, std::ostream* out) {
    static const char hex[] = "0123456789ABCDEF";
    for (const char* c = put.text; *c != 0; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (byte >= 0x20 && byte < 0x7F) {
            *out << *c;
        } else {
            *out << "\\x" << hex[byte >> 4] << hex[byte & 0xF];
        }
    }
}

class PutText : public testing::TestWithParam<PutCase> {};

TEST_P(PutText, ShowsEachCharacterAsTheDecodingDoes) {
    tui::CellGrid grid(gridWidth, 1);
    const int end = grid.putText(0, 1, GetParam().text, tui::Style::Label);
    const std::string shown = GetParam().shown;
    std::string expected = " " + shown;
    // Each expected cell is one byte here but for the one two-byte letter.
    const int cells = static_cast<int>(shown.size()) - (shown.find("\u00E9") == shown.npos ? 0 : 1);
    expected.append(static_cast<std::size_t>(gridWidth - 1 - cells), ' ');
    EXPECT_EQ(grid.rowText(0), expected);
    EXPECT_EQ(end, 1 + cells);
    for (int column = 1; column < 1 + cells; ++column) {
        EXPECT_EQ(grid.at(0, column).style, tui::Style::Label) << column;
    }
    EXPECT_EQ(grid.at(0, 1 + cells).style, tui::Style::Normal);
}

INSTANTIATE_TEST_SUITE_P(Texts, PutText,
                         testing::Values(PutCase{"Hello, ~!", "Hello, ~!"}, PutCase{"a\tb", "a b"},
                                         PutCase{"x\x7Fy", "x?y"}, PutCase{"\x01z\x1F", "?z?"},
                                         PutCase{"a\nb", "a?b"}, PutCase{"a\r\nb", "a?b"},
                                         PutCase{"a\rb", "a?b"}, PutCase{"ab\n", "ab"},
                                         PutCase{"\x1B[2J", "?[2J"},
                                         PutCase{"caf\xC3\xA9", "caf\u00E9"},
                                         PutCase{"\xFF\xC3", "??"},
                                         PutCase{"\xC2\x9B"
                                                 "1m",
                                                 "?1m"},
                                         PutCase{"", ""}));

TEST(PutText, StopsAtTheColumnsGivenAndAtTheGridsEdge) {
    tui::CellGrid grid(gridWidth, 1);
    EXPECT_EQ(grid.putText(0, 0, "abcdef", tui::Style::Normal, 3), 3);
    EXPECT_EQ(grid.rowText(0), "abc" + std::string(gridWidth - 3, ' '));
    EXPECT_EQ(grid.putText(0, gridWidth - 2, "\xC3\xA9xyz", tui::Style::Normal), gridWidth);
    EXPECT_EQ(grid.rowText(0), "abc" + std::string(gridWidth - 5, ' ') + "\u00E9x");
}

} // namespace
