// Keyed alphabets: which kind and shift a key, whole or partial, fits, the keyword read
// back from it, the words of the lists that give it, and the letters it fills in.
#include "solver/keyed_alphabet.h"

#include "solver/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using solver::KeyedKind;

TEST(KeyedAlphabet, KeywordLettersThenTheRestInOrder) {
    struct Case {
        const char* keyword;
        const char* alphabet;
        const char* part;
    };
    const Case cases[] = {
        {"SUBSTITUTION", "SUBTIONACDEFGHJKLMPQRVWXYZ", "SUBTION"},
        {"substitution", "SUBTIONACDEFGHJKLMPQRVWXYZ", "SUBTION"},
        // The keyword's last letters can run on into the rest: the part is shorter.
        {"ZEBRA", "ZEBRACDFGHIJKLMNOPQSTUVWXY", "ZEBR"},
        {"it's", "ITSABCDEFGHJKLMNOPQRUVWXYZ", "ITS"},
        {"", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(solver::keyedAlphabet(c.keyword), c.alphabet) << c.keyword;
        EXPECT_EQ(solver::keywordPart(c.alphabet), c.part) << c.keyword;
    }
}

// The key with the cipher letters of open left open, as for letters absent from a text.
solver::PlainKey withOpen(solver::PlainKey key, const std::string& open) {
    for (const char c : open) {
        key[static_cast<std::size_t>(c - 'A')] = 0;
    }
    return key;
}

std::string spelled(const solver::PlainKey& key) {
    std::string text;
    for (const char c : key) {
        text += c == 0 ? '.' : c;
    }
    return text;
}

struct KindCase {
    KeyedKind kind;
    const char* keyword;
    int shift;
    const char* second; // K4's cipher-side keyword
    const char* open;   // cipher letters left open
};

class KeyedFits : public ::testing::TestWithParam<KindCase> {};

TEST_P(KeyedFits, TellsKindShiftAndKeywordAndFillsTheKeyIn) {
    const KindCase& c = GetParam();
    const solver::PlainKey whole = solver::keyedKey(c.kind, c.keyword, c.shift, c.second);
    const solver::PlainKey key = withOpen(whole, c.open);
    const auto fits = solver::keyedFits(key, solver::KeywordList::builtIn());
    ASSERT_FALSE(fits.empty()) << spelled(key);
    const solver::KeyedFit& fit = fits.front();
    EXPECT_EQ(fit.kind, c.kind);
    EXPECT_EQ(fit.shift, c.shift);
    EXPECT_EQ(fit.alphabet, solver::keyedAlphabet(c.keyword));
    EXPECT_EQ(fit.keyword, solver::keywordPart(solver::keyedAlphabet(c.keyword)));
    std::string named = c.keyword;
    if (c.kind == KeyedKind::K4) {
        named += std::string("/") + c.second;
        EXPECT_EQ(fit.cipherAlphabet, solver::keyedAlphabet(c.second));
    }
    EXPECT_NE(std::find(fit.words.begin(), fit.words.end(), named), fit.words.end())
        << (fit.words.empty() ? "no word" : fit.words.front());
    EXPECT_EQ(spelled(fit.key), spelled(whole));
}

INSTANTIATE_TEST_SUITE_P(Kinds, KeyedFits,
                         ::testing::Values(KindCase{KeyedKind::K1, "SUBSTITUTION", 1, "", ""},
                                           KindCase{KeyedKind::K1, "SUBSTITUTION", 0, "", "AJQXZ"},
                                           KindCase{KeyedKind::K1, "KANGAROO", 19, "", "BKV"},
                                           KindCase{KeyedKind::K2, "SUBSTITUTION", 0, "", ""},
                                           KindCase{KeyedKind::K2, "PYTHON", 13, "", "JQXZ"},
                                           KindCase{KeyedKind::K2, "WONDERFUL", 25, "", "KV"},
                                           KindCase{KeyedKind::K3, "SUBSTITUTION", 3, "", ""},
                                           KindCase{KeyedKind::K3, "CHAIR", 2, "", "JQ"},
                                           KindCase{KeyedKind::K3, "MOUNTAIN", 5, "", "QXZ"},
                                           KindCase{KeyedKind::K4, "GARDEN", 5, "FLOWER", ""},
                                           // A and C open: only the plain side's alphabet
                                           // tells the cipher side's (whose open places fall
                                           // in its run of letters in order) ...
                                           KindCase{KeyedKind::K4, "GARDEN", 5, "FLOWER", "AC"},
                                           // ... F and L open: only the cipher side's tells
                                           // the plain side's.
                                           KindCase{KeyedKind::K4, "GARDEN", 5, "FLOWER", "FL"},
                                           KindCase{KeyedKind::K4, "PYTHON", 0, "WONDERFUL", ""},
                                           KindCase{KeyedKind::K4, "MOUNTAIN", 25, "CHAIR", "QX"}));

TEST(KeyedFits, KeywordsOutsideTheListsAreReadBackUnnamed) {
    // QWXJVKZ is no word: the alphabet is still told by its order, and the letters M and N
    // left open can only be where the order puts them.
    const solver::PlainKey whole = solver::keyedKey(KeyedKind::K2, "QWXJVKZ", 4);
    const auto fits = solver::keyedFits(withOpen(whole, "MN"), solver::KeywordList::builtIn());
    ASSERT_EQ(fits.size(), 1u);
    EXPECT_EQ(fits.front().kind, KeyedKind::K2);
    EXPECT_EQ(fits.front().shift, 4);
    EXPECT_EQ(fits.front().keyword, "QWXJVKZ");
    EXPECT_EQ(fits.front().alphabet, "QWXJVKZABCDEFGHILMNOPRSTUY");
    EXPECT_TRUE(fits.front().words.empty());
    EXPECT_EQ(spelled(fits.front().key), spelled(whole));
    // Under K3 too, from the runs of the key laid on the alphabet.
    const solver::PlainKey k3 = solver::keyedKey(KeyedKind::K3, "QWXJVKZ", 3);
    const auto k3Fits = solver::keyedFits(withOpen(k3, "B"), solver::KeywordList::builtIn());
    ASSERT_EQ(k3Fits.size(), 1u);
    EXPECT_EQ(k3Fits.front().kind, KeyedKind::K3);
    EXPECT_EQ(k3Fits.front().shift, 3);
    EXPECT_EQ(k3Fits.front().keyword, "QWXJVKZ");
    EXPECT_EQ(spelled(k3Fits.front().key), spelled(k3));
}

TEST(KeyedFits, PartialKeyFittingSeveralAlphabetsNamesThemAll) {
    // HOUSE and MOUSE give alphabets that differ only where the key is open.
    const solver::PlainKey key = withOpen(solver::keyedKey(KeyedKind::K1, "HOUSE", 0), "ALMNOP");
    const auto fits = solver::keyedFits(key, solver::KeywordList::builtIn());
    ASSERT_FALSE(fits.empty());
    const auto& words = fits.front().words;
    EXPECT_NE(std::find(words.begin(), words.end(), "HOUSE"), words.end());
    EXPECT_NE(std::find(words.begin(), words.end(), "MOUSE"), words.end());
    EXPECT_EQ(fits.front().alphabet.front(), solver::openPlace);
    // What the two agree on is filled in; where they differ stays open.
    EXPECT_EQ(fits.front().key[0], 0);
    EXPECT_EQ(fits.front().key[1], 'o');
}

TEST(KeyedFits, OnlyTheKindAskedForIsLookedFor) {
    const solver::PlainKey key = solver::keyedKey(KeyedKind::K2, "SUBSTITUTION", 0);
    EXPECT_TRUE(solver::keyedFits(key, solver::KeywordList::builtIn(), KeyedKind::K1).empty());
    EXPECT_FALSE(solver::keyedFits(key, solver::KeywordList::builtIn(), KeyedKind::K2).empty());
}

TEST(KeyedFits, EachListGivesItsOwnNames) {
    // The same key asked of one list after another (each built where the last one was)
    // is named by each list's own words.
    const solver::PlainKey key = solver::keyedKey(KeyedKind::K2, "SUBSTITUTION", 0);
    for (const char* word : {"SUBSTITUTION", "PYTHON", "SUBSTITUTION"}) {
        const solver::KeywordList list({word});
        const auto fits = solver::keyedFits(key, list);
        ASSERT_EQ(fits.size(), 1u) << word;
        EXPECT_EQ(fits.front().words.size(), std::string(word) == "SUBSTITUTION" ? 1u : 0u) << word;
    }
}

TEST(KeywordList, FindsExactlyTheAlphabetsOfItsWords) {
    const solver::KeywordList list({"SUBSTITUTION", "PYTHON"});
    const std::string alphabet = solver::keyedAlphabet("SUBSTITUTION");
    const solver::KeywordList::Entry* entry = list.exactly(alphabet);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->alphabet, alphabet);
    std::string lastTwoSwapped = alphabet;
    std::swap(lastTwoSwapped[24], lastTwoSwapped[25]);
    std::string open = alphabet;
    open[25] = solver::openPlace;
    for (const std::string& other :
         {lastTwoSwapped, open, std::string("SUBTION"), solver::keyedAlphabet("PYTHONS") + "A",
          std::string(26, 'A'), solver::keyedAlphabet("")}) {
        EXPECT_EQ(list.exactly(other), nullptr) << other;
    }
    EXPECT_NE(list.exactly(solver::keyedAlphabet("python")), nullptr);
}

TEST(KeyedFits, KeysOfNoKeyedAlphabetClaimNothing) {
    const solver::KeywordList& list = solver::KeywordList::builtIn();
    // A Caesar shift has no keyword.
    EXPECT_TRUE(solver::keyedFits(solver::keyedKey(KeyedKind::K1, "", 3), list).empty());
    // Nor has a key with too few letters to tell.
    EXPECT_TRUE(solver::keyedFits(withOpen(solver::keyedKey(KeyedKind::K1, "SUBSTITUTION", 0),
                                           "ABCDEFGHIJKLMNOPQRS"),
                                  list)
                    .empty());
    // Nor have shuffled keys, whole or with letters open.
    solver::Random random(7);
    for (int round = 0; round < 60; ++round) {
        std::string plain = "abcdefghijklmnopqrstuvwxyz";
        for (std::size_t i = plain.size(); i > 1; --i) {
            std::swap(plain[i - 1], plain[random.below(static_cast<std::uint32_t>(i))]);
        }
        solver::PlainKey key{};
        std::copy(plain.begin(), plain.end(), key.begin());
        if (round % 2 == 1) {
            key = withOpen(key, "BJKQVXZ");
        }
        EXPECT_TRUE(solver::keyedFits(key, list).empty()) << spelled(key);
    }
}

} // namespace
