// The reading pass, the letter statistics and the contact marking, on the worked examples.
#include "model/letter_statistics.h"
#include "model/text_reading.h"
#include "platform/dos_file.h"
#include "tests/support/temp_file.h"

#include <climits>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using model::CountArray;
using model::OrderArray;

// A text read whole: its statistics, its layout and the decipherment beside it.
struct Read {
    model::TextReading reading;
    // The reference points into this object, so it holds only as long as the Read does.
    const model::LetterStatistics& s() const { return reading.statistics; }
    int textLength() const { return static_cast<int>(reading.cipherText.size()); }
};

// The statistics come back finished, with totals and orders filled in; a caller of readOpenFile
// must call finishStatistics for that.
Read readText(const std::string& bytes) {
    return Read{model::readText(bytes)};
}

std::string layout(const Read& r) {
    return r.reading.cipherText;
}
// No key is applied in the reading, so letters show as blanks here and punctuation stands as in
// the layout.
std::string plain(const Read& r) {
    return r.reading.plainText;
}

// An order holds letter indices from 0 for A, so the string shows which letter stands at each
// rank.
std::string letters(const OrderArray& order) {
    std::string text;
    for (const auto letter : order) {
        text.push_back(static_cast<char>('A' + letter));
    }
    return text;
}

// The values must be indexed by letter, not by rank, or the names shown would be wrong.
std::string lettersWhere(const CountArray& values) {
    std::string text;
    for (int k = 0; k < model::alphabetSize; ++k) {
        if (values[k] != 0) {
            text.push_back(static_cast<char>('A' + k));
        }
    }
    return text;
}

// Each pair is followed by a blank, the last one too, so the expected strings end in a blank.
std::string nonZero(const CountArray& values) {
    std::string text;
    for (int k = 0; k < model::alphabetSize; ++k) {
        if (values[k] != 0) {
            text.push_back(static_cast<char>('A' + k));
            text.append(std::to_string(values[k]));
            text.push_back(' ');
        }
    }
    return text;
}

TEST(CipherStatistics, PangramLayoutTotalsOrderAndMarking) {
    const Read r = readText("THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG.\n");
    EXPECT_EQ(r.textLength(), 45);
    // The LF is laid out as a blank, which makes 45 characters of the 44 before it.
    EXPECT_EQ(layout(r), "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG. ");
    EXPECT_EQ(plain(r), std::string(43, ' ') + ". ");
    EXPECT_EQ(r.s().letterTotal, 35);
    EXPECT_EQ(r.s().firstTotal, 9);
    EXPECT_EQ(r.s().lastTotal, 9);
    EXPECT_EQ(r.s().singleTotal, 0);
    // The commonest letter comes first: O with 4, E with 3, then T, H, R and U with 2 each.
    // Letters with equal counts stand as the sort leaves them.
    EXPECT_EQ(letters(r.s().letterOrder), "OETHRUIJKGBACFDWVXZYSMLNQP");
    EXPECT_EQ(lettersWhere(r.s().markedLetter), "BCDFGHJLNPQVXY");
    // A letter is counted here each time it stands directly before a marked one: T twice, from the
    // two THs, and O three times, from OX, OV and OG. The next line counts the other side, such as
    // E after H twice and after V once.
    EXPECT_EQ(nonZero(r.s().beforeMarked), "I1 M1 O3 T2 W1 Z1 ");
    EXPECT_EQ(nonZero(r.s().afterMarked), "A1 E3 K1 O2 R1 S1 U2 ");
    // letterCount keeps alphabetical order; the contacts after each letter equal its count.
    EXPECT_EQ(r.s().letterCount[4], 3);
    EXPECT_EQ(r.s().letterCount[14], 4);
}

TEST(CipherStatistics, OneLetterWordsPunctuationAndBlankRuns) {
    const Read r = readText("  A - B,  I'm a cat.\nX\n");
    // Between two letters at most one blank is laid out, even with punctuation among the blanks:
    // the blank after the hyphen is left out because the one before it is already there.
    EXPECT_EQ(layout(r), " A -B, I'M A CAT. X ");
    EXPECT_EQ(r.textLength(), 20);
    // The five are A, B, I, a and X. The m after the apostrophe is not among them, since a
    // one-letter word needs a blank, a line end or the start of the text before it.
    EXPECT_EQ(r.s().singleTotal, 5);
    CountArray singles{};
    for (int k = 0; k < model::alphabetSize; ++k) {
        // The counts are sorted along with their order, so the count at rank k belongs to the
        // letter singleOrder[k]; this puts them back in alphabetical places.
        singles[r.s().singleOrder[k]] = r.s().singleCount[k];
    }
    EXPECT_EQ(nonZero(singles), "A2 B1 I1 X1 ");
    EXPECT_EQ(lettersWhere(r.s().markedLetter), "BCIMTX");
    // CAT is the one word here with letters side by side: its A stands once before the marked T
    // and once after the marked C.
    EXPECT_EQ(nonZero(r.s().beforeMarked), "A1 ");
    EXPECT_EQ(nonZero(r.s().afterMarked), "A1 ");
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

// The number of first letters must equal that of last letters, as each run of letters has one of
// each, even a run ended by the end of the text. A one-letter word at the very end is still a word
// but not a single: "IT IS A" has 3 words and 0 singles.
TEST_P(CipherLayout, LaysOutAndCounts) {
    const LayoutCase& c = GetParam();
    const Read r = readText(c.input);
    EXPECT_EQ(layout(r), c.expectedLayout);
    EXPECT_EQ(r.s().firstTotal, c.words);
    EXPECT_EQ(r.s().lastTotal, c.words);
    EXPECT_EQ(r.s().singleTotal, c.singles);
    EXPECT_EQ(r.s().letterTotal, c.letterTotal);
}

// The name field becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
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

// The CR LF gives one blank, so the layout has 2000 + 1 + 2000 characters, and the small r's are
// counted as R.
TEST(CipherStatistics, AWholeTextOfAnyLengthIsLaidOutWhole) {
    const Read r = readText(std::string(2000, 'Q') + "\r\n" + std::string(2000, 'r'));
    EXPECT_EQ(layout(r), std::string(2000, 'Q') + " " + std::string(2000, 'R'));
    EXPECT_EQ(plain(r), std::string(4001, ' '));
    EXPECT_EQ(r.s().letterCount[16], 2000);
    EXPECT_EQ(r.s().letterCount[17], 2000);
    EXPECT_EQ(r.s().letterTotal, 4000);
}

// The first and last letters of each word, letter by letter: the two lists come from the
// two sides of the contact table, and a text whose words begin and end differently tells
// them apart.
struct EndsCase {
    const char* name;
    std::string input;
    const char* firsts; // letter and count of each letter that begins a word
    const char* lasts;  // the same for the letters that end a word
};

std::string byLetter(const CountArray& counts, const OrderArray& order) {
    CountArray alphabetical{};
    for (int k = 0; k < model::alphabetSize; ++k) {
        // The count at rank k belongs to the letter order[k], so the two arrays must come from the
        // same sort.
        alphabetical[order[k]] = counts[k];
    }
    return nonZero(alphabetical);
}

class WordEnds : public ::testing::TestWithParam<EndsCase> {};

// In "THE CAT'S HAT." the apostrophe splits off an S that both begins and ends a word. The words
// begin with T, C, S and H and end with E, T, S and T, which gives T a count of 2 among the last
// letters.
TEST_P(WordEnds, FirstAndLastLettersAreCountedPerLetter) {
    const EndsCase& c = GetParam();
    const Read r = readText(c.input);
    EXPECT_EQ(byLetter(r.s().firstCount, r.s().firstOrder), c.firsts);
    EXPECT_EQ(byLetter(r.s().lastCount, r.s().lastOrder), c.lasts);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, WordEnds,
    ::testing::Values(EndsCase{"threeWords", "AB CB DE", "A1 C1 D1 ", "B2 E1 "},
                      EndsCase{"punctuationEndsAWord", "THE CAT'S HAT.", "C1 H1 S1 T1 ",
                               "E1 S1 T2 "},
                      EndsCase{"oneLetterWordBeginsAndEnds", "A BIG DOG", "A1 B1 D1 ", "A1 G2 "},
                      EndsCase{"endOfFileEndsTheLastWord", "XY\nYZ", "X1 Y1 ", "Y1 Z1 "}),
    [](const auto& info) { return std::string(info.param.name); });

// 40000 is more than a signed 16-bit counter can hold. The first E has no blank before it, yet it
// counts as a one-letter word because the start of the text is a boundary too.
TEST(CipherStatistics, CountsPastSixteenBitsStayExact) {
    std::string text;
    for (int k = 0; k < 40000; ++k) {
        text += "E ";
    }
    const Read r = readText(text);
    EXPECT_EQ(r.s().letterCount[4], 40000);
    EXPECT_EQ(r.s().sortedLetterCount[0], 40000);
    EXPECT_EQ(r.s().letterOrder[0], 4);
    EXPECT_EQ(r.s().singleTotal, 40000);
    EXPECT_EQ(r.s().contactTable[4][1][model::boundaryClass], 40000);
}

// Counts are 64-bit all the way through the reading pass: a contact already at the largest
// 32-bit count goes past it, and the letter, first and last counts and totals follow.
TEST(CipherStatistics, CountsPastThirtyTwoBitsDoNotWrap) {
    model::LetterStatistics s = model::emptyStatistics();
    constexpr model::Count big = INT32_MAX;
    // A word "A" touches the boundary on both sides, so both cells are seeded. With one alone, the
    // first and last totals would no longer agree.
    s.contactTable['A' - 'A'][model::precededBy][model::boundaryClass] = big; // words "A"
    s.contactTable[model::boundaryClass][model::precededBy]['A' - 'A'] = big;
    model::ReadingPass pass;
    for (const char c : std::string(" A B")) {
        model::countCharacter(pass, s, static_cast<unsigned char>(c));
    }
    // The text ends in a letter, so this call must close the word B before the statistics are
    // drawn from the table; otherwise B would be missing from the last letters.
    model::finishReading(pass, s);
    model::finishStatistics(s);
    EXPECT_EQ(s.sortedLetterCount[0], big + 1);
    EXPECT_EQ(s.letterOrder[0], 'A' - 'A');
    // A stands at big + 1 after the text and B adds one more.
    EXPECT_EQ(s.letterTotal, big + 2);
    EXPECT_EQ(s.firstTotal, big + 2);
    EXPECT_EQ(s.lastTotal, big + 2);
    EXPECT_EQ(s.firstCount[0], big + 1);
}

TEST(CipherStatistics, AFileReadsAsItsBytesDo) {
    testing_support::TempDir dir;
    // The literal is split after the escape because C and D are hexadecimal digits and would be
    // read as part of it.
    const std::string bytes = "Xq, ZZ\r\nA\rB\x1a"
                              "CD";
    dir.write("Puzzle.TXT", bytes);
    // The name in another case, as the workbench opens it.
    const auto file = std::make_unique<platform::DosFile>();
    // The test stops here if the file does not open, since the reading below needs an open file.
    ASSERT_TRUE(platform::dosOpenRead(*file, dir.file("puzzle.txt").c_str()));
    std::string cipher(64, '\0');
    std::string plainText(64, '\0');
    // The layout points into the two strings, so they must keep their size until the reading is
    // over. Their 64 places are more than the 9 characters laid out, so nothing is cut off.
    model::TextLayout layout{cipher.data(), plainText.data(), cipher.size()};
    model::LetterStatistics fromFile = model::emptyStatistics();
    // The reading fills the contact table, and finishStatistics then derives the counts and totals
    // from it, so the order of the two calls matters.
    model::readOpenFile(*file, layout, fromFile);
    model::finishStatistics(fromFile);
    platform::dosClose(*file);
    // The strings are cut to the length the reading reports; the NULs left behind it would make
    // the comparisons fail.
    cipher.resize(layout.length);
    plainText.resize(layout.length);

    const model::TextReading fromBytes = model::readText(bytes);
    EXPECT_EQ(cipher, "XQ, ZZ AB");
    EXPECT_EQ(cipher, fromBytes.cipherText);
    EXPECT_EQ(plainText, "  ,      ");
    EXPECT_EQ(fromFile.letterCount, fromBytes.statistics.letterCount);
    EXPECT_EQ(fromFile.contactTable, fromBytes.statistics.contactTable);
    // The six are X, Q, Z, Z, A and B; C and D lie behind the Ctrl-Z and are not read.
    EXPECT_EQ(fromFile.letterTotal, 6);
}

TEST(CipherStatistics, EmptyFileLeavesEverythingZero) {
    const Read r = readText("");
    EXPECT_EQ(r.textLength(), 0);
    EXPECT_EQ(r.s().letterTotal + r.s().firstTotal + r.s().lastTotal + r.s().singleTotal, 0);
    EXPECT_EQ(lettersWhere(r.s().markedLetter), "");
}

struct SortCase {
    const char* name;
    CountArray counts;
    bool reversed;
    const char* expectedOrder;
};

class QuickSortOrder : public ::testing::TestWithParam<SortCase> {};

// The sort does not keep equal counts in alphabetical order, and the exact order it leaves is
// pinned here because reports ranked by count depend on it.
TEST_P(QuickSortOrder, LeavesEqualCountsInItsOwnOrder) {
    const SortCase& c = GetParam();
    CountArray values = c.counts;
    OrderArray order{};
    for (int k = 0; k < model::alphabetSize; ++k) {
        // Starting from A to Z in place, the order tells after the sort which letter each count
        // came from.
        order[k] = static_cast<std::int16_t>(k);
    }
    model::sortAscending(values.data(), order.data(), model::alphabetSize);
    if (c.reversed) {
        // Both arrays are turned end for end together, so the descending order for equal counts is
        // the ascending one read backwards.
        model::reverseOrder(values, order);
    }
    EXPECT_EQ(letters(order), c.expectedOrder);
    for (int k = 1; k < model::alphabetSize; ++k) {
        EXPECT_TRUE(c.reversed ? values[k - 1] >= values[k] : values[k - 1] <= values[k]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, QuickSortOrder,
    ::testing::Values(SortCase{"allZeroDescending", {}, true, "JIHMLKGCBAFEDWVUZYXTPONSRQ"},
                      SortCase{"allZeroAscending", {}, false, "QRSNOPTXYZUVWDEFABCGKLMHIJ"},
                      SortCase{"twoOneTwo", {2, 1, 2}, true, "CABJIKMLEDFHGWVUZYXTPONSRQ"}),
    [](const auto& info) { return std::string(info.param.name); });

// The values 0 to 25 add up to 25 * 26 / 2 = 325; leaving out the last entry would give 300.
TEST(CipherStatistics, SumCountsAddsAllTwentySix) {
    CountArray counts{};
    for (int k = 0; k < model::alphabetSize; ++k) {
        counts[k] = k;
    }
    EXPECT_EQ(model::sumCounts(counts), 325);
}

} // namespace
