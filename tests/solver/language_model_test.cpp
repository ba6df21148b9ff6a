// The model's look-up of prefixes: every prefix of every listed word is found, whatever its
// length, and letters that begin no listed word are not. The best pair bonuses of a word,
// which bound what any pair it begins or ends can add, are never exceeded.
#include "solver/language_model.h"

#include "solver/model/model_data.h"
#include "solver/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

// Whether the model takes the letters of text as the start of some listed word.
bool modelSaysPrefix(const solver::LanguageModel& model, const std::string& text) {
    std::vector<std::uint8_t> letters;
    std::uint64_t hash = solver::LanguageModel::prefixStart();
    for (char c : text) {
        letters.push_back(static_cast<std::uint8_t>(c - 'a'));
        hash = solver::LanguageModel::nextPrefix(hash, letters.back());
    }
    return model.isPrefix(hash, letters.data(), static_cast<int>(letters.size()));
}

TEST(Prefixes, EveryPrefixOfEveryListedWordIsFoundAndNoOther) {
    const solver::LanguageModel& model = solver::LanguageModel::get();
    std::unordered_set<std::string> prefixes;
    for (int i = 0; i < model.listSize(); ++i) {
        const std::string word = model.listWord(i);
        for (std::size_t length = 1; length <= word.size(); ++length) {
            prefixes.insert(word.substr(0, length));
        }
    }
    int missed = 0;
    int misjudged = 0;
    for (int i = 0; i < model.listSize(); ++i) {
        const std::string word = model.listWord(i);
        for (std::size_t length = 1; length <= word.size(); ++length) {
            missed += modelSaysPrefix(model, word.substr(0, length)) ? 0 : 1;
        }
        // A letter more after the whole word: a prefix only where some longer word goes on
        // so.
        for (char c = 'a'; c <= 'z'; ++c) {
            const std::string longer = word + c;
            if (modelSaysPrefix(model, longer) != (prefixes.count(longer) == 1)) {
                ++misjudged;
            }
        }
    }
    EXPECT_EQ(missed, 0);
    EXPECT_EQ(misjudged, 0);
}

// Every listed pair, pairs with a word unknown to the pairs or none at all, and random
// pairs the model mostly does not list (which cost the first word's backoff).
TEST(PairBonuses, NoPairAddsMoreThanTheBestBonusOfEitherWord) {
    const solver::LanguageModel& model = solver::LanguageModel::get();
    std::vector<std::pair<int, int>> pairs;
    for (int pair = 0; pair < solver::model::pairCount; ++pair) {
        pairs.emplace_back(
            static_cast<int>(solver::model::pairKeys[pair] / solver::model::pairKeyBase),
            static_cast<int>(solver::model::pairKeys[pair] % solver::model::pairKeyBase));
    }
    solver::Random random(7);
    const auto words = static_cast<std::uint32_t>(model.listSize());
    for (int i = 0; i < 200000; ++i) {
        const int first = static_cast<int>(random.below(words));
        pairs.emplace_back(first, static_cast<int>(random.below(words)));
        pairs.emplace_back(first, solver::notAWord);
        pairs.emplace_back(solver::notAWord, first);
    }
    int exceeded = 0;
    for (const auto& [first, second] : pairs) {
        const int bonus = model.pairBonus(first, second);
        if (bonus > model.bestPairBonus(first) || bonus > model.bestPairBonusBefore(second)) {
            if (++exceeded <= 5) {
                ADD_FAILURE() << "pair " << first << " " << second << " adds " << bonus;
            }
        }
    }
    EXPECT_EQ(exceeded, 0);
}

} // namespace
