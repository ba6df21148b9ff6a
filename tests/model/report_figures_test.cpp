// The figures of the reports as data: the percentages, the ranked lists, the Ideas
// candidates and the consonant/vowel separation.
#include "model/english.h"
#include "model/key.h"
#include "model/report_figures.h"

#include <array>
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

TEST(RankedFigures, LettersCountsAndSharesInTheGivenOrder) {
    model::CountArray counts{};
    model::OrderArray order{};
    for (int k = 0; k < model::alphabetSize; ++k) {
        order[k] = static_cast<std::int16_t>(25 - k);
    }
    counts[0] = 3; // Z
    counts[1] = 1; // Y
    order[2] = 40; // a letter index out of range is shown as A
    const auto figures = model::rankedFigures(counts, order, 4);
    EXPECT_EQ(figures[0].letter, 'Z');
    EXPECT_EQ(figures[0].count, 3);
    EXPECT_EQ(figures[0].tenths, 750);
    EXPECT_EQ(figures[1].letter, 'Y');
    EXPECT_EQ(figures[1].tenths, 250);
    EXPECT_EQ(figures[2].letter, 'A');
    EXPECT_EQ(figures[25].letter, 'A');
    EXPECT_EQ(figures[25].tenths, 0);
}

// The candidates of cipher letter A for a share of count in total, with some plain letters
// given already. Each share lies within 1 per cent of particular English values, so a
// wrong value in the English table changes the list.
TEST(IdeasCandidates, ThePlainLettersWithinTheToleranceThatAreFree) {
    const struct {
        const char* name;
        model::Count count;
        model::Count total;
        const char* usedPlain;
        const char* candidates;
    } cases[] = {
        {"12.5 per cent: only e", 125, 1000, "", "e"},
        {"8.3 per cent: a o t", 83, 1000, "", "aot"},
        {"9.0 per cent: a t", 90, 1000, "", "at"},
        {"10.2 per cent: t alone", 102, 1000, "", "t"},
        {"7.0 per cent: i n o r s", 70, 1000, "", "inors"},
        {"6.3 per cent: h i n r s", 63, 1000, "", "hinrs"},
        {"6.3 per cent, n and s given", 63, 1000, "ns", "hir"},
        {"0.5 per cent: the rare letters", 5, 1000, "", "jkqvxz"},
        {"4.0 per cent: c d l", 40, 1000, "", "cdl"},
        {"3 of 4: nothing near 75 per cent", 3, 4, "", ""},
        {"10 per cent of a file of gigabytes: t", 250000000, 2500000000, "", "t"},
        {"no letters in the text", 0, 0, "", ""},
    };
    for (const auto& c : cases) {
        model::CountArray counts{};
        counts[0] = c.count;
        model::KeyTable key = model::emptyKey();
        for (int k = 0; c.usedPlain[k] != '\0'; ++k) {
            key[25 - k] = c.usedPlain[k];
        }
        const auto columns =
            model::ideasCandidates(model::englishFrequency, counts, c.total, 1.0, key);
        EXPECT_FALSE(columns[0].assigned) << c.name;
        EXPECT_EQ(
            std::string(columns[0].candidates.data(), static_cast<std::size_t>(columns[0].count)),
            c.candidates)
            << c.name;
    }
}

TEST(IdeasCandidates, ALetterInTheKeyHasNone) {
    model::CountArray counts{};
    counts[1] = 125;
    model::KeyTable key = model::emptyKey();
    key[1] = 'q';
    const auto columns = model::ideasCandidates(model::englishFrequency, counts, 1000, 1.0, key);
    EXPECT_TRUE(columns[1].assigned);
    EXPECT_EQ(columns[1].count, 0);
}

TEST(EnglishTables, FrequenciesAddUpToAHundredAndKeepTheirOrder) {
    double sum = 0;
    for (const float share : model::englishFrequency) {
        sum += static_cast<double>(share);
    }
    EXPECT_NEAR(sum, 100.0, 0.005);
    // The letters by their share, commonest first, are the usual English order.
    std::string byShare;
    std::array<bool, model::alphabetSize> taken{};
    for (int rank = 0; rank < model::alphabetSize; ++rank) {
        int best = -1;
        for (int k = 0; k < model::alphabetSize; ++k) {
            if (!taken[k] &&
                (best < 0 || model::englishFrequency[k] > model::englishFrequency[best])) {
                best = k;
            }
        }
        taken[best] = true;
        byShare.push_back(static_cast<char>('a' + best));
    }
    EXPECT_EQ(byShare, model::englishLetterOrder);
}

TEST(VowelSeparation, MarkedLettersAndTheirNeighbours) {
    model::CountArray marked{};
    model::CountArray before{};
    model::CountArray after{};
    marked['T' - 'A'] = 1;
    marked['H' - 'A'] = 1;
    before['E' - 'A'] = 2;
    after['A' - 'A'] = 1;
    after['O' - 'A'] = 3000000000;
    before['H' - 'A'] = 5; // a marked letter is a consonant whatever stands beside it
    const model::VowelSeparation figures = model::vowelSeparation(marked, before, after);
    EXPECT_EQ(
        std::string(figures.consonants.data(), static_cast<std::size_t>(figures.consonantCount)),
        "HT");
    ASSERT_EQ(figures.vowelCount, 3);
    EXPECT_EQ(figures.vowels[0].letter, 'A');
    EXPECT_EQ(figures.vowels[0].after, 1);
    EXPECT_EQ(figures.vowels[1].letter, 'E');
    EXPECT_EQ(figures.vowels[1].before, 2);
    EXPECT_EQ(figures.vowels[2].letter, 'O');
    EXPECT_EQ(figures.vowels[2].after, 3000000000);
}

} // namespace
