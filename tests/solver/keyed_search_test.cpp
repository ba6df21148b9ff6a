// The search over keys of one keyed kind, and the keyed reading next to a free one.
#include "solver/keyed_search.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

using solver::KeyedKind;

// Turns the key round, since a PlainKey is indexed by cipher letter and holds plain letters, then
// replaces the lower-case letters of plain. All 26 entries of key must be letters a to z: a 0
// would give an index outside cipherOf. Spaces and punctuation pass through, and so would
// capitals, which would then look like cipher letters.
std::string encipher(const std::string& plain, const solver::PlainKey& key) {
    std::array<char, 26> cipherOf{};
    for (std::size_t c = 0; c < 26; ++c) {
        // With key[2] == 'q', cipherOf[16] becomes 'C', so every q is written as C.
        cipherOf[static_cast<std::size_t>(key[c] - 'a')] = static_cast<char>('A' + c);
    }
    std::string cipher = plain;
    for (char& c : cipher) {
        if (std::islower(static_cast<unsigned char>(c))) {
            c = cipherOf[static_cast<std::size_t>(c - 'a')];
        }
    }
    return cipher;
}

struct ShortText {
    KeyedKind kind;
    const char* keyword;
    int shift;
    const char* plain; // 25 to 39 letters
};

class KeyedSearch : public ::testing::TestWithParam<ShortText> {};

// The request names the kind but neither the keyword nor the shift that made the text.
TEST_P(KeyedSearch, SolvesAShortTextOfItsKind) {
    const ShortText& c = GetParam();
    solver::KeyedRequest request;
    request.text = encipher(c.plain, solver::keyedKey(c.kind, c.keyword, c.shift));
    request.kind = c.kind;
    request.timeLimitMs = 0;
    const solver::Result result = solver::solveKeyed(request, solver::KeywordList::builtIn());
    ASSERT_EQ(result.readings.size(), 1u);
    EXPECT_EQ(result.outcome, solver::Outcome::Solved);
    // Compares texts and not keys, as entries for cipher letters absent from the text don't affect
    // the reading.
    EXPECT_EQ(solver::decipher(request.text, result.readings.front().key), c.plain);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KeyedSearch,
                         ::testing::Values(ShortText{KeyedKind::K1, "CASTLE", 7,
                                                     "the moon was full over the quiet harbour"},
                                           ShortText{KeyedKind::K2, "SUBSTITUTION", 0,
                                                     "we shall meet again in the spring"},
                                           ShortText{KeyedKind::K3, "GARDEN", 4,
                                                     "every cloud has a silver lining"}));

TEST(KeyedSearch, KeepsTheFixedLetters) {
    // Fixed pairs that no keyed key of the kind gives: the search still keeps them.
    solver::KeyedRequest request;
    request.text = encipher("we shall meet again in the spring",
                            solver::keyedKey(KeyedKind::K2, "SUBSTITUTION", 0));
    request.kind = KeyedKind::K2;
    request.timeLimitMs = 0;
    const char cipherOfW = request.text[0];
    // The text starts with w, so this pair contradicts the key that made it.
    request.fixed[static_cast<std::size_t>(cipherOfW - 'A')] = 'q';
    const solver::Result result = solver::solveKeyed(request, solver::KeywordList::builtIn());
    ASSERT_EQ(result.readings.size(), 1u);
    EXPECT_EQ(result.readings.front().key[static_cast<std::size_t>(cipherOfW - 'A')], 'q');
}

TEST(NearKeyedReading, MendsAReadingALetterOrTwoFromAKeyedAlphabet) {
    const std::string plain = "the look and behaviour of everybody they had seen were discussed,";
    const solver::PlainKey right = solver::keyedKey(KeyedKind::K1, "NODAL", 5);
    const std::string text = encipher(plain, right);
    // The free search reads "pool" for "look": the key with l, k and p moved round.
    solver::Reading wrong;
    for (std::size_t c = 0; c < 26; ++c) {
        const char p = right[c];
        // l becomes p and k becomes l, which turns "look" into "pool". The cipher letter that
        // rightly reads p keeps it, but the plain text has no p, so the check below clears that
        // entry and no two entries share a plain letter.
        wrong.key[c] = p == 'l' ? 'p' : p == 'k' ? 'l' : p;
        if (text.find(static_cast<char>('A' + c)) == std::string::npos) {
            wrong.key[c] = 0;
        }
    }
    // Checks the set-up: the mistake has to show in the text before there is anything to mend.
    ASSERT_EQ(solver::decipher(text, wrong.key).substr(0, 8), "the pool");
    const auto near = solver::nearKeyedReading(text, wrong, false, solver::KeywordList::builtIn());
    ASSERT_TRUE(near.has_value());
    EXPECT_EQ(solver::decipher(text, near->key), plain);
}

TEST(NearKeyedReading, LeavesReadingsOfOtherKeysAlone) {
    const std::string plain = "the look and behaviour of everybody they had seen were discussed,";
    solver::PlainKey key{};
    // Each letter stands here once, as encipher needs; cipher A reads q and B reads w.
    const std::string shuffled = "qwertyuiopasdfghjklzxcvbnm";
    std::copy(shuffled.begin(), shuffled.end(), key.begin());
    const std::string text = encipher(plain, key);
    solver::Reading reading;
    for (std::size_t c = 0; c < 26; ++c) {
        // Right for each letter in the text, with 0 for the absent ones, as in the test above.
        reading.key[c] = text.find(static_cast<char>('A' + c)) == std::string::npos ? 0 : key[c];
    }
    EXPECT_FALSE(
        solver::nearKeyedReading(text, reading, false, solver::KeywordList::builtIn()).has_value());
}

} // namespace
