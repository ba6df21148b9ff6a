// Cribs: the places of a cipher text where a word of the plain text can stand.
#include "solver/crib.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::array<char, 26> keyOf(const std::string& pairs) {
    std::array<char, 26> key{};
    for (std::size_t i = 0; i + 2 < pairs.size() + 1; i += 3) {
        key[static_cast<std::size_t>(pairs[i] - 'A')] = pairs[i + 2];
    }
    return key;
}

struct CribCase {
    const char* text;
    const char* word;
    const char* key; // pairs such as "A=e B=x"
    bool undivided;
    std::vector<std::size_t> offsets;
};

class CribPlaces : public ::testing::TestWithParam<CribCase> {};

TEST_P(CribPlaces, FitsThePatternAndTheKeySoFar) {
    const CribCase& c = GetParam();
    std::vector<std::size_t> offsets;
    for (const solver::CribPlace& place :
         solver::cribPlaces(c.text, c.word, keyOf(c.key), c.undivided)) {
        offsets.push_back(place.offset);
    }
    EXPECT_EQ(offsets, c.offsets) << c.text << " / " << c.word;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CribPlaces,
    ::testing::Values(
        // THERE's pattern (the second and last letters alike) picks one of the three words.
        CribCase{"ABCDE FGHGI XYZQZ", "there", "", false, {12}},
        CribCase{"ABCDE FGHGI XYZQZ", "THERE", "", false, {12}},
        // Whole words only while the text is divided; any run of letters when it is not.
        CribCase{"QXYZQZ", "there", "", false, {}}, CribCase{"QXYZQZ", "there", "", true, {1}},
        // The key so far: a cipher letter with another plain letter, or the plain letter
        // taken by another cipher letter, rules a place out.
        CribCase{"XYZQZ MNOPO", "there", "X=a", false, {6}},
        CribCase{"XYZQZ MNOPO", "there", "A=t", false, {}},
        CribCase{"XYZQZ MNOPO", "there", "M=t", false, {6}},
        // A repeated cipher letter needs a repeated plain letter and the other way round.
        CribCase{"ABCDE", "there", "", false, {}}, CribCase{"ABCBB", "there", "", false, {}},
        // The same pairs at two places are given once; no letters, no places.
        CribCase{"XYZQZ XYZQZ", "there", "", false, {0}}, CribCase{"XYZQZ", "", "", false, {}},
        CribCase{"XYZQZ", "it's", "", false, {}}));

TEST(CribPlaces, GiveThePairsAndSpanOfThePlace) {
    const auto places = solver::cribPlaces("Ab, XYZQZ!", "there", {}, false);
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(places[0].offset, 4u);
    EXPECT_EQ(places[0].length, 5u);
    const std::array<char, 26> key = solver::withCrib(keyOf("A=x"), places[0]);
    EXPECT_EQ(key['X' - 'A'], 't');
    EXPECT_EQ(key['Y' - 'A'], 'h');
    EXPECT_EQ(key['Z' - 'A'], 'e');
    EXPECT_EQ(key['Q' - 'A'], 'r');
    EXPECT_EQ(key['A' - 'A'], 'x');
}

} // namespace
