// The reading pass, the letter statistics and the contact marking, on the worked examples.
#include "platform/dos_file.h"
#include "tests/support/temp_file.h"
#include "workbench/core/statistics.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::TempDir;

// The bytes go through a real file because the reading pass takes an open DosFile. The order
// matters: the state is initialised, the text is read, and only then are the statistics finished.
// EXPECT_TRUE is used because the ASSERT macros need a function returning void.
SolverState readText(const std::string& bytes) {
    TempDir dir;
    const std::string path = dir.write("cipher.txt", bytes);
    SolverState state;
    initSolverState(state, path.c_str());
    platform::DosFile file;
    EXPECT_TRUE(platform::dosOpenRead(file, path.c_str()));
    readCipherText(file, state);
    finishStatistics(state);
    return state;
}

// Cutting by textLength keeps trailing blanks, so the expected strings have to spell them out.
std::string layout(const SolverState& s) {
    return std::string(s.cipherText.data(), s.textLength);
}
std::string plain(const SolverState& s) {
    return std::string(s.plainText.data(), s.textLength);
}

std::string letters(const OrderArray& order) {
    std::string text;
    for (const auto letter : order) {
        text.push_back(static_cast<char>('A' + letter));
    }
    return text;
}

std::string lettersWhere(const CountArray& values) {
    std::string text;
    for (int k = 0; k < 26; ++k) {
        if (values[k] != 0) {
            text.push_back(static_cast<char>('A' + k));
        }
    }
    return text;
}

// Entries look like "I1 M1 ", each followed by a blank, so an expected string ends in a blank too.
std::string nonZero(const CountArray& values) {
    std::string text;
    for (int k = 0; k < 26; ++k) {
        if (values[k] != 0) {
            text += std::string(1, static_cast<char>('A' + k)) + std::to_string(values[k]) + " ";
        }
    }
    return text;
}

TEST(CipherStatistics, PangramLayoutTotalsOrderAndMarking) {
    const SolverState s = readText("THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG.\n");
    EXPECT_EQ(s.textLength, 45);
    EXPECT_EQ(layout(s), "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG. ");
    // The 35 letters and 8 blanks before the full stop make 43 blank places; the stop itself is
    // copied, and the newline is laid out as the last blank, 45 in all.
    EXPECT_EQ(plain(s), std::string(43, ' ') + ". ");
    EXPECT_EQ(s.letterTotal, 35);
    EXPECT_EQ(s.firstTotal, 9);
    EXPECT_EQ(s.lastTotal, 9);
    EXPECT_EQ(s.singleTotal, 0);
    // O occurs 4 times and E 3 times, then T, H, R and U twice each; letters with equal counts
    // stand in the order the sort leaves them, not in alphabetical order.
    EXPECT_EQ(letters(s.letterOrder), "OETHRUIJKGBACFDWVXZYSMLNQP");
    EXPECT_EQ(lettersWhere(s.markedLetter), "BCDFGHJLNPQVXY");
    // O3 comes from FOX, OVER and DOG, where O stands before the marked X, V and G. In the next
    // line E3 comes from both THEs and OVER, where E follows the marked H and V.
    EXPECT_EQ(nonZero(s.beforeMarked), "I1 M1 O3 T2 W1 Z1 ");
    EXPECT_EQ(nonZero(s.afterMarked), "A1 E3 K1 O2 R1 S1 U2 ");
    // letterCount keeps alphabetical order; the contacts after each letter equal its count.
    EXPECT_EQ(s.letterCount[4], 3);
    EXPECT_EQ(s.letterCount[14], 4);
}

TEST(CipherStatistics, OneLetterWordsPunctuationAndBlankRuns) {
    const SolverState s = readText("  A - B,  I'm a cat.\nX\n");
    EXPECT_EQ(layout(s), " A -B, I'M A CAT. X ");
    EXPECT_EQ(s.textLength, 20);
    EXPECT_EQ(s.singleTotal, 5);
    CountArray singles{};
    for (int k = 0; k < 26; ++k) {
        // singleCount runs parallel to singleOrder, so each count is put back at its letter's
        // alphabetical place before it is compared.
        singles[s.singleOrder[k]] = s.singleCount[k];
    }
    EXPECT_EQ(nonZero(singles), "A2 B1 I1 X1 ");
    EXPECT_EQ(lettersWhere(s.markedLetter), "BCIMTX");
    EXPECT_EQ(nonZero(s.beforeMarked), "A1 ");
    EXPECT_EQ(nonZero(s.afterMarked), "A1 ");
}

struct LayoutCase {
    const char* name;
    std::string input;
    std::string expectedLayout;
    int words;   // firstTotal (= lastTotal)
    int singles; // singleTotal
    int letterTotal;
};

class CipherLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(CipherLayout, LaysOutAndCounts) {
    const LayoutCase& c = GetParam();
    const SolverState s = readText(c.input);
    EXPECT_EQ(layout(s), c.expectedLayout);
    // A word has one first and one last letter, one-letter words included, so both totals equal
    // the number of words.
    EXPECT_EQ(s.firstTotal, c.words);
    EXPECT_EQ(s.lastTotal, c.words);
    EXPECT_EQ(s.singleTotal, c.singles);
    EXPECT_EQ(s.letterTotal, c.letterTotal);
}

// Words and layout are separate matters: "A1B" and "AB\rCD" each count two words although nothing
// is laid out between them. One-letter words are narrower still: the final A of "IT IS A" is a
// word but not a single, and "(A) B " has two words but one single. Where a hex escape comes
// before a letter that is also a hex digit, the literal is split, or the escape would swallow that
// letter.
INSTANTIATE_TEST_SUITE_P(
    Examples, CipherLayout,
    ::testing::Values(LayoutCase{"lastCharacterOneLetterWord", "IT IS A", "IT IS A", 3, 0, 5},
                      LayoutCase{"tabBeforeLetterIsNoBlank", "\tA B ", "A B ", 2, 1, 2},
                      LayoutCase{"parenthesisBeforeLetter", "(A) B ", "(A) B ", 2, 1, 2},
                      LayoutCase{"quoteBeforeLetter", "\"A\" B ", "\"A\" B ", 2, 1, 2},
                      LayoutCase{"digitSplitsWords", "A1B", "AB", 2, 0, 2},
                      LayoutCase{"blankLinesAndRuns", "AB   CD\n\n\nEF\n", "AB CD EF ", 3, 0, 6},
                      LayoutCase{"crLfIsOneNewline", "AB\r\nCD\r\n", "AB CD ", 2, 0, 4},
                      LayoutCase{"loneCrIsOtherCharacter", "AB\rCD", "ABCD", 2, 0, 4},
                      LayoutCase{"ctrlZEndsTheText",
                                 "AB CD\x1A"
                                 "EF GH",
                                 "AB CD", 2, 0, 4},
                      LayoutCase{"lowerCaseIsUpperCased", "the cat", "THE CAT", 2, 0, 6},
                      LayoutCase{"leadingBlankLaysOutBlank", "\nA B.", " A B.", 2, 2, 2},
                      LayoutCase{"bytesAbove127LeftOut",
                                 "A\xC3\xA9"
                                 "B",
                                 "AB", 2, 0, 2},
                      LayoutCase{"emptyFile", "", "", 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CipherStatistics, LongTextFillsLayoutAndCountsEverything) {
    // The layout stops at 468 characters while the counting goes on to the end of the file, so the
    // two must not share a limit.
    const SolverState s = readText(std::string(2000, 'Q'));
    EXPECT_EQ(s.textLength, 468);
    EXPECT_EQ(layout(s), std::string(468, 'Q'));
    EXPECT_EQ(s.letterCount[16], 2000);
    EXPECT_EQ(s.letterTotal, 2000);
}

TEST(CipherStatistics, CountsPastSixteenBitsStayExact) {
    std::string text;
    // 40000 is above 32767, the largest signed sixteen-bit value; a count held in that type would
    // wrap to -25536.
    for (int k = 0; k < 40000; ++k) {
        text += "E ";
    }
    const SolverState s = readText(text);
    EXPECT_EQ(s.letterCount[4], 40000);
    EXPECT_EQ(s.sortedLetterCount[0], 40000);
    EXPECT_EQ(s.letterOrder[0], 4);
    EXPECT_EQ(s.singleTotal, 40000);
    // Each E is followed by a blank, 40000 times, whereas only 39999 have one before them; index
    // 26 is the blank, after the letters 0 to 25.
    EXPECT_EQ(s.contactTable[4][1][26], 40000);
}

TEST(CipherStatistics, EmptyFileLeavesEverythingZero) {
    const SolverState s = readText("");
    EXPECT_EQ(s.textLength, 0);
    EXPECT_EQ(s.letterTotal + s.firstTotal + s.lastTotal + s.singleTotal, 0);
    EXPECT_EQ(lettersWhere(s.markedLetter), "");
}

struct SortCase {
    const char* name;
    CountArray counts;
    bool reversed;
    const char* expectedOrder;
};

class QuickSortOrder : public ::testing::TestWithParam<SortCase> {};

TEST_P(QuickSortOrder, LeavesEqualCountsInItsOwnOrder) {
    const SortCase& c = GetParam();
    // The sort works in place and the parameter is const, so it gets a copy.
    CountArray values = c.counts;
    OrderArray order{};
    // Starting from 0 to 25 lets the sort carry each letter along with its count, so order
    // afterwards names the letter behind each value.
    for (int k = 0; k < 26; ++k) {
        order[k] = static_cast<std::int16_t>(k);
    }
    sortAscending(values.data(), order.data(), 26);
    // Descending order is the ascending result turned round, ties included: the all-zero ascending
    // string read backwards is the descending one.
    if (c.reversed) {
        reverseOrder(values, order);
    }
    EXPECT_EQ(letters(order), c.expectedOrder);
    for (int k = 1; k < 26; ++k) {
        EXPECT_TRUE(c.reversed ? values[k - 1] >= values[k] : values[k - 1] <= values[k]);
    }
}

// These strings pin down how ties fall, which a different but correct sort could change. With A
// and C at 2 and B at 1, the descending order begins CAB, so C comes before A.
INSTANTIATE_TEST_SUITE_P(
    Examples, QuickSortOrder,
    ::testing::Values(SortCase{"allZeroDescending", {}, true, "JIHMLKGCBAFEDWVUZYXTPONSRQ"},
                      SortCase{"allZeroAscending", {}, false, "QRSNOPTXYZUVWDEFABCGKLMHIJ"},
                      SortCase{"twoOneTwo", {2, 1, 2}, true, "CABJIKMLEDFHGWVUZYXTPONSRQ"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CipherStatistics, SumCountsAddsAllTwentySix) {
    CountArray counts{};
    for (int k = 0; k < 26; ++k) {
        counts[k] = k;
    }
    // 0 + 1 + ... + 25 = 325.
    EXPECT_EQ(sumCounts(counts), 325);
}

} // namespace
