// The doubtful letters of a reading: a letter whose other reading is nearly as likely is
// named with that reading and the word it makes; a plain reading of a long text has none;
// pinned letters are never doubtful.
#include "solver/doubtful_letters.h"
#include "tests/support/groups_of_five.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

// Plain letter a-z is enciphered as the letter at its place here.
constexpr const char* cipherAlphabet = "QWERTYUIOPASDFGHJKLZXCVBNM";

std::string encipher(const std::string& plain) {
    std::string text = plain;
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = cipherAlphabet[c - 'a'];
        }
    }
    return text;
}

char cipherOf(char plain) {
    return cipherAlphabet[plain - 'a'];
}

// The key that reads the enciphered text as plain, with the plain letters swapped.
std::array<char, 26> keyReading(const std::string& plain, char swapA, char swapB) {
    std::array<char, 26> key{};
    for (const char c : plain) {
        if (c >= 'a' && c <= 'z') {
            const char read = c == swapA ? swapB : c == swapB ? swapA : c;
            key[static_cast<std::size_t>(cipherOf(c) - 'A')] = read;
        }
    }
    return key;
}

const solver::DoubtfulLetter* doubtFor(const std::vector<solver::DoubtfulLetter>& doubts,
                                       char cipher) {
    for (const solver::DoubtfulLetter& doubt : doubts) {
        if (doubt.cipher == cipher) {
            return &doubt;
        }
    }
    return nullptr;
}

struct Doubt {
    const char* name;
    const char* plain; // the true text
    bool undivided;    // given as its letters alone, in groups of five
    char truth;        // the letter read wrong
    char wrong;        // what the reading makes of it
    const char* word;  // the word the true letter makes, which the doubt must name
};

class DoubtfulLetters : public ::testing::TestWithParam<Doubt> {};

// A reading with one letter wrong names that letter, the letter it gives, the true letter
// as its alternative and the word the true letter makes.
TEST_P(DoubtfulLetters, NameTheLetterReadWrongAndTheWordOfItsAlternative) {
    const Doubt& c = GetParam();
    const std::string cipher = encipher(c.plain);
    const std::string text = c.undivided ? testing_support::inGroupsOfFive(cipher) : cipher;
    const auto doubts =
        solver::doubtfulLetters(text, keyReading(c.plain, c.truth, c.wrong), {}, c.undivided, {});
    const solver::DoubtfulLetter* doubt = doubtFor(doubts, cipherOf(c.truth));
    ASSERT_NE(doubt, nullptr) << solver::doubtsText(doubts);
    EXPECT_EQ(doubt->given, c.wrong);
    EXPECT_EQ(doubt->alternative, c.truth);
    EXPECT_EQ(doubt->word, c.word);
    for (std::size_t i = 1; i < doubts.size(); ++i) {
        EXPECT_LE(doubts[i - 1].margin, doubts[i].margin) << "the closest doubts first";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Readings, DoubtfulLetters,
    ::testing::Values(
        Doubt{"divided", "any man's death diminishes me; ask not for whom the bell tolls", false,
              'b', 'c', "bell"},
        Doubt{"undivided", "we break the laws of the game only when they do not see us", true, 'g',
              'c', "game"},
        Doubt{"undividedLively", "we are likely to go there before the rain comes down", true, 'k',
              'v', "likely"}),
    [](const ::testing::TestParamInfo<Doubt>& info) { return std::string(info.param.name); });

TEST(DoubtfulLetters, ALongPlainReadingHasNone) {
    const std::string plain =
        "it is a truth universally acknowledged, that a single man in possession of a good "
        "fortune, must be in want of a wife.";
    const auto doubts =
        solver::doubtfulLetters(encipher(plain), keyReading(plain, 0, 0), {}, false, {});
    EXPECT_TRUE(doubts.empty()) << solver::doubtsText(doubts);
}

TEST(DoubtfulLetters, APinnedLetterIsNeverDoubtful) {
    const std::string plain = "keep your eye on the ball";
    const std::array<char, 26> key = keyReading(plain, 'b', 'w');
    std::array<char, 26> fixed{};
    fixed[static_cast<std::size_t>(cipherOf('b') - 'A')] = 'w';
    EXPECT_NE(doubtFor(solver::doubtfulLetters(encipher(plain), key, {}, false, {}), cipherOf('b')),
              nullptr);
    EXPECT_EQ(
        doubtFor(solver::doubtfulLetters(encipher(plain), key, fixed, false, {}), cipherOf('b')),
        nullptr);
}

// "my aunt said the cook took a look at the book", and the reading that the letters b, l and
// c read as l, c and b make of it, three letters at once: "the book took a cook at the look".
constexpr const char* cooks = "my aunt said the cook took a look at the book";

// A letter read as r reads as to[r - 'a'] where to names it.
std::array<char, 26> keyReadingAs(const std::string& plain, const std::string& from,
                                  const std::string& to) {
    std::array<char, 26> key = keyReading(plain, 0, 0);
    for (char& read : key) {
        const std::size_t at = read == 0 ? std::string::npos : from.find(read);
        if (at != std::string::npos) {
            read = to[at];
        }
    }
    return key;
}

solver::Reading readingOf(const std::array<char, 26>& key) {
    solver::Reading reading;
    reading.key = key;
    return reading;
}

class SearchedReadings : public ::testing::TestWithParam<bool> {};

// Another reading the search reached that changes three letters at once makes doubtful the
// letter that no single swap does (the l of "look"), named as that reading has it; a letter
// already doubtful keeps its nearer alternative, and a pinned letter stays sure.
TEST_P(SearchedReadings, MakeDoubtfulTheLettersTheyChangeBeyondASwap) {
    const bool undivided = GetParam();
    const std::string cipher = encipher(cooks);
    const std::string text = undivided ? testing_support::inGroupsOfFive(cipher) : cipher;
    const std::array<char, 26> key = keyReading(cooks, 0, 0);
    const std::vector<solver::Reading> searched = {readingOf(keyReadingAs(cooks, "blc", "lcb"))};
    const auto alone = solver::doubtfulLetters(text, key, {}, undivided, {});
    ASSERT_EQ(doubtFor(alone, cipherOf('l')), nullptr) << solver::doubtsText(alone);
    const auto doubts = solver::doubtfulLetters(text, key, {}, undivided, searched);
    const solver::DoubtfulLetter* look = doubtFor(doubts, cipherOf('l'));
    ASSERT_NE(look, nullptr) << solver::doubtsText(doubts);
    EXPECT_EQ(look->alternative, 'c');
    EXPECT_EQ(look->word, "cook");
    for (const char letter : {'b', 'c'}) {
        const solver::DoubtfulLetter* swapped = doubtFor(alone, cipherOf(letter));
        const solver::DoubtfulLetter* kept = doubtFor(doubts, cipherOf(letter));
        ASSERT_NE(swapped, nullptr) << letter << ": one swap makes it doubtful";
        ASSERT_NE(kept, nullptr) << letter;
        EXPECT_EQ(kept->margin, swapped->margin) << letter << ": the nearer alternative";
        EXPECT_LT(kept->margin, look->margin) << letter;
    }
    std::array<char, 26> fixed{};
    fixed[static_cast<std::size_t>(cipherOf('l') - 'A')] = 'l';
    const auto pinned = solver::doubtfulLetters(text, key, fixed, undivided, searched);
    EXPECT_EQ(doubtFor(pinned, cipherOf('l')), nullptr) << solver::doubtsText(pinned);
}

INSTANTIATE_TEST_SUITE_P(Texts, SearchedReadings, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "undivided" : "divided");
                         });

std::string doubtsOf(const std::string& text, const std::array<char, 26>& key,
                     const std::vector<solver::Reading>& searched) {
    return solver::doubtsText(solver::doubtfulLetters(text, key, {}, false, searched));
}

// A reading of the search far less likely adds no doubt ("the look took a book at the cook",
// b, c and l read as c, l and b).
TEST(SearchedReadings, FarLessLikelyAddNoDoubt) {
    const std::string text = encipher(cooks);
    const std::array<char, 26> key = keyReading(cooks, 0, 0);
    EXPECT_EQ(doubtsOf(text, key, {readingOf(keyReadingAs(cooks, "bcl", "clb"))}),
              doubtsOf(text, key, {}));
}

// A reading of the search one swap away is judged by the swaps' narrower margin alone: the
// nearest swap of a letter that is not doubtful, though within the search's margin, adds no
// doubt.
TEST(SearchedReadings, OneSwapAwayAreJudgedAsSwaps) {
    const std::string plain = "any man's death diminishes me; ask not for whom the bell tolls";
    const std::string text = encipher(plain);
    const std::array<char, 26> key = keyReading(plain, 0, 0);
    const solver::DoubtCandidate* between = nullptr;
    const auto candidates = solver::doubtCandidates(text, key, {}, false);
    for (const solver::DoubtCandidate& candidate : candidates) {
        if (!solver::isDoubtful(candidate, false) &&
            candidate.margin < solver::searchedDoubtMargin) {
            between = &candidate;
        }
    }
    ASSERT_NE(between, nullptr) << "no swap between the two margins";
    std::array<char, 26> swapped{};
    for (std::size_t c = 0; c < 26; ++c) {
        swapped[c] = key[c] == 0 ? 0 : static_cast<char>('a' + between->key[c]);
    }
    EXPECT_EQ(doubtsOf(text, key, {readingOf(swapped)}), doubtsOf(text, key, {}));
}

struct Margin {
    const char* name;
    bool undivided;
    double margin; // nats
    bool doubtful;
};

class DoubtRule : public ::testing::TestWithParam<Margin> {};

// A letter is doubtful when its nearest other reading is within the margin of its kind of
// text (4 nats for either kind), or likelier.
TEST_P(DoubtRule, FlagsALetterWithinTheMarginOfItsKindOfText) {
    const Margin& c = GetParam();
    solver::DoubtCandidate candidate;
    candidate.margin = c.margin;
    candidate.seen = 1;
    candidate.changed = 1;
    EXPECT_EQ(solver::isDoubtful(candidate, c.undivided), c.doubtful);
}

INSTANTIATE_TEST_SUITE_P(
    Margins, DoubtRule,
    ::testing::Values(Margin{"dividedLikelier", false, -2.0, true},
                      Margin{"dividedTied", false, 0.0, true},
                      Margin{"dividedJustWithin", false, 3.9, true},
                      Margin{"dividedAtTheMargin", false, 4.0, false},
                      Margin{"dividedFar", false, 12.0, false},
                      Margin{"undividedLikelier", true, -0.5, true},
                      Margin{"undividedJustWithin", true, 3.9, true},
                      Margin{"undividedAtTheMargin", true, 4.0, false},
                      Margin{"undividedFar", true, 4.5, false},
                      Margin{"dividedJustBeyond", false, 4.5, false}),
    [](const ::testing::TestParamInfo<Margin>& info) { return std::string(info.param.name); });

// Each letter of the text that is not pinned has one candidate, counting how often the letter
// occurs and how many letters of the text its nearest reading changes; the letter read wrong
// finds the true letter as its nearest reading.
TEST(DoubtCandidates, CountTheLettersAndFindTheTrueReadingOfALetterReadWrong) {
    const std::string plain = "any man's death diminishes me; ask not for whom the bell tolls";
    const std::string text = encipher(plain);
    const std::array<char, 26> key = keyReading(plain, 'b', 'c'); // "the cell tolls"
    std::array<char, 26> fixed{};
    fixed[static_cast<std::size_t>(cipherOf('d') - 'A')] = 'd';
    const auto candidates = solver::doubtCandidates(text, key, fixed, false);
    auto candidateFor = [&](char plainLetter) -> const solver::DoubtCandidate* {
        for (const solver::DoubtCandidate& candidate : candidates) {
            if (candidate.cipher == static_cast<std::size_t>(cipherOf(plainLetter) - 'A')) {
                return &candidate;
            }
        }
        return nullptr;
    };
    auto seen = [&](char letter) {
        return static_cast<int>(std::count(plain.begin(), plain.end(), letter));
    };
    std::size_t free = 0;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const solver::DoubtCandidate* candidate = candidateFor(letter);
        if (letter == 'd' || seen(letter) == 0) {
            EXPECT_EQ(candidate, nullptr) << letter << ": pinned, or not in the text";
            continue;
        }
        ++free;
        ASSERT_NE(candidate, nullptr) << letter;
        EXPECT_EQ(candidate->seen, seen(letter)) << letter;
        // The letters of every cipher letter whose reading the swap changes.
        int changed = 0;
        for (char other = 'a'; other <= 'z'; ++other) {
            const std::size_t c = static_cast<std::size_t>(cipherOf(other) - 'A');
            if (seen(other) > 0 && candidate->key[c] != key[c] - 'a') {
                changed += seen(other);
            }
        }
        EXPECT_EQ(candidate->changed, changed) << letter;
        EXPECT_GE(candidate->changed, candidate->seen) << letter;
    }
    EXPECT_EQ(candidates.size(), free);
    const solver::DoubtCandidate* bell = candidateFor('b');
    ASSERT_NE(bell, nullptr);
    EXPECT_EQ(bell->key[bell->cipher], 'b' - 'a');
    EXPECT_EQ(bell->changed, 1) << "b is no other letter's reading";
    EXPECT_LT(bell->margin, 0.0) << "the bell tolls is likelier than the cell tolls";
}

TEST(DoubtfulLetters, AreSaidAsLetterGivenAlternativeAndWord) {
    const std::vector<solver::DoubtfulLetter> doubts = {{'K', 'k', 'v', "lively", 0.5},
                                                        {'B', 'b', 'f', "fall", 1.5}};
    EXPECT_EQ(solver::doubtsText(doubts), "K=k (or v: lively); B=b (or f: fall)");
    EXPECT_EQ(solver::doubtsText({}), "");
}

} // namespace
