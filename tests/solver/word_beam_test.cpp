// The keys of an undivided text's readings built word by word: a text of common words is
// read right by the first key, one whose first words mislead is read right from its end,
// letters no listed words cover do not end the reading, the fixed letters steer the
// readings and hold in every key, every key is a whole permutation, and a stop at once
// gives no key.
#include "solver/word_beam.h"

#include "solver/cipher_layout.h"
#include "solver/fill_key.h"
#include "solver/language_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Plain letter a enciphers as the first letter of this alphabet, b as the second, and so on.
constexpr const char* cipherAlphabet = "QWERTYUIOPASDFGHJKLZXCVBNM";

std::string encipher(const std::string& plain) {
    std::string cipher;
    for (const char letter : plain) {
        cipher += cipherAlphabet[letter - 'a'];
    }
    return cipher;
}

std::string readingUnder(const solver::CipherLayout& layout, const solver::Key& key) {
    std::string reading;
    for (const std::uint8_t letter : layout.letters) {
        reading += static_cast<char>('a' + key[letter]);
    }
    return reading;
}

std::vector<solver::Key> beamKeys(const solver::CipherLayout& layout,
                                  const std::array<int, model::alphabetSize>& fixed) {
    return solver::wordBeamKeys(solver::LanguageModel::get(), layout, fixed, [] { return false; });
}

std::array<int, model::alphabetSize> noneFixed() {
    std::array<int, model::alphabetSize> fixed;
    fixed.fill(solver::freeLetter);
    return fixed;
}

class WordBeam : public ::testing::TestWithParam<const char*> {};

TEST_P(WordBeam, ItsFirstKeyReadsATextOfListedWordsRight) {
    const std::string plain = GetParam();
    const solver::CipherLayout layout = solver::layoutCipher(encipher(plain));
    const std::vector<solver::Key> keys = beamKeys(layout, noneFixed());
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(readingUnder(layout, keys.front()), plain);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WordBeam,
    ::testing::Values("youknowenoughofhimtodojusticetohissolidworth",
                      "ishouldnotlikeamanwhoissosoondiscomposedbyahotmorning"));

// Read from its start, this text's cheapest first words lead astray ("away from", "i with
// you may"); read from its end, it is read right.
TEST(WordBeamKeys, ReadFromTheEndTooWhereTheFirstWordsMislead) {
    const std::string plain = "iwishyoumaynotbefatiguedbysomuchexercise";
    const solver::CipherLayout layout = solver::layoutCipher(encipher(plain));
    const std::vector<solver::Key> keys = beamKeys(layout, noneFixed());
    EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [&](const solver::Key& key) {
        return readingUnder(layout, key) == plain;
    }));
}

// The cheapest first words of these texts make keys under which the letters after them read
// unlike English ("backt heref" for "deput yamal"); ranked by what their keys make of the
// letters not read yet, such readings give way, and some key reads the text right.
class WordBeamLookingAhead : public ::testing::TestWithParam<const char*> {};

TEST_P(WordBeamLookingAhead, SomeKeyReadsTheTextRight) {
    const std::string plain = GetParam();
    const solver::CipherLayout layout = solver::layoutCipher(encipher(plain));
    const std::vector<solver::Key> keys = beamKeys(layout, noneFixed());
    EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [&](const solver::Key& key) {
        return readingUnder(layout, key) == plain;
    }));
}

INSTANTIATE_TEST_SUITE_P(Texts, WordBeamLookingAhead,
                         ::testing::Values("deputyamalerelativeofanofficeholderorofhis",
                                           "toacursingisariskthatcutsbutasmallfigurein"));

// Letters that no listed words can stand for ("tthh", whose t and h the rest of the text
// fixes) end no reading: they are passed over, and the words after them are still read.
TEST(WordBeamKeys, ReadPastLettersNoListedWordsCover) {
    const std::string plain = "iwillgotothetownwithtthhtomorrow";
    const solver::CipherLayout layout = solver::layoutCipher(encipher(plain));
    const std::vector<solver::Key> keys = beamKeys(layout, noneFixed());
    ASSERT_FALSE(keys.empty());
    const std::string reading = readingUnder(layout, keys.front());
    EXPECT_EQ(reading.substr(0, 5), "iwill") << reading;
    EXPECT_EQ(reading.substr(plain.size() - 8), "tomorrow") << reading;
}

// Read alone, this text's beam goes astray from its first words ("i with you may"); with
// its s and h fixed, every reading must fit them, and the first reads it all right.
TEST(WordBeamKeys, FollowTheFixedLettersAndAreWholePermutations) {
    const std::string plain = "iwishyoumaynotbefatiguedbysomuchexercise";
    const solver::CipherLayout layout = solver::layoutCipher(encipher(plain));
    std::array<int, model::alphabetSize> fixed = noneFixed();
    for (const char letter : {'s', 'h'}) {
        fixed[static_cast<std::size_t>(cipherAlphabet[letter - 'a'] - 'A')] = letter - 'a';
    }
    const std::vector<solver::Key> keys = beamKeys(layout, fixed);
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(readingUnder(layout, keys.front()), plain);
    for (const solver::Key& key : keys) {
        for (std::size_t c = 0; c < key.size(); ++c) {
            if (fixed[c] != solver::freeLetter) {
                EXPECT_EQ(key[c], fixed[c]);
            }
        }
        solver::Key sorted = key;
        std::sort(sorted.begin(), sorted.end());
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            EXPECT_EQ(sorted[i], i) << "not a permutation";
        }
    }
}

TEST(WordBeamKeys, StoppedAtOnceGiveNone) {
    const solver::CipherLayout layout =
        solver::layoutCipher(encipher("youknowenoughofhimtodojusticetohissolidworth"));
    EXPECT_TRUE(solver::wordBeamKeys(solver::LanguageModel::get(), layout, noneFixed(), [] {
                    return true;
                }).empty());
}

} // namespace
