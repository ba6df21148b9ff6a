// The layout of a cipher text: its words and pieces, and whether its spaces divide words.
#include "solver/cipher_layout.h"

#include <gtest/gtest.h>

namespace {

struct Division {
    const char* text;
    bool undivided;
};

class UndividedDetection : public ::testing::TestWithParam<Division> {};

TEST_P(UndividedDetection, DecidesFromTheText) {
    EXPECT_EQ(solver::looksUndivided(solver::layoutCipher(GetParam().text)), GetParam().undivided)
        << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UndividedDetection,
    ::testing::Values(
        // Ordinary divided text, short words and long ones, one line or several.
        Division{"QEB NRFZH YOLTK CLU GRJMP LSBO QEB IXWV ALD.", false},
        Division{"INCOMPREHENSIBILITIES\nARE NOT UNUSUAL", false}, Division{"A", false},
        Division{"ABCDEFG", false},
        // No spaces at all, in one line or broken over lines.
        Division{"QEBNRFZHYOLTKCLUGRJMPLSBOQEBIXWVALDQEBNRFZH", true},
        Division{"QEBNRFZHYOLT\nKCLUGRJMPLSB\nOQEBIXWVALD", true},
        // Groups of five, the last shorter, as in a patristocrat.
        Division{"QEBNR FZHYO LTKCL UGRJM PLSBO QEB", true},
        Division{"QEBNR FZHYO LTKCL UGRJM", true},
        // Words of one length by chance, but too few or too short to be groups.
        Division{"ABC DEF GHI JKL MNO", false}, Division{"ABCDE FGHIJ KLMNO", false}));

TEST(Layout, SplitsPiecesAfterApostrophesAndCountsWords) {
    const solver::CipherLayout layout = solver::layoutCipher("It's IT'S, 'it' it-s");
    ASSERT_EQ(layout.words.size(), 3u);
    EXPECT_EQ(layout.words[0].letters, (std::vector<std::uint8_t>{8, 19})); // IT
    EXPECT_FALSE(layout.words[0].piece);
    EXPECT_EQ(layout.words[0].occurrences, 4);
    EXPECT_EQ(layout.words[1].letters, (std::vector<std::uint8_t>{18})); // the piece S
    EXPECT_TRUE(layout.words[1].piece);
    EXPECT_EQ(layout.words[1].occurrences, 2);
    EXPECT_EQ(layout.words[2].letters, (std::vector<std::uint8_t>{18})); // S standing alone
    EXPECT_FALSE(layout.words[2].piece);
    EXPECT_EQ(layout.letters.size(), 11u);
    EXPECT_TRUE(layout.present[8]);
    EXPECT_FALSE(layout.present[0]);
}

} // namespace
