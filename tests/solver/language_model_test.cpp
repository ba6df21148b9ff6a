// The model's look-up of prefixes: every prefix of every listed word is found, whatever its
// length, and letters that begin no listed word are not.
#include "solver/language_model.h"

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

} // namespace
