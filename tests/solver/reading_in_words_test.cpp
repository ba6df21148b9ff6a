// Undivided readings in words: split as the solver scores them, punctuation where it
// stands, the text's spaces and line breaks left out, endings kept on their words.
#include "solver/solve.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A key that reads every letter as itself.
std::array<char, 26> asItself() {
    std::array<char, 26> key{};
    for (std::size_t c = 0; c < 26; ++c) {
        key[c] = static_cast<char>('a' + c);
    }
    return key;
}

struct Case {
    const char* text;
    const char* words;
};

class ReadingInWords : public ::testing::TestWithParam<Case> {};

TEST_P(ReadingInWords, SplitsTheReading) {
    EXPECT_EQ(solver::readingInWords(GetParam().text, asItself()), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadingInWords,
    ::testing::Values(
        Case{"itwasthebestoftimes", "it was the best of times"},
        // Upper case reads as lower case; a comma and a full stop stay after their words.
        Case{"ITISATRUTHUNIVERSALLYACKNOWLEDGED,THATASINGLEMANINPOSSESSIONOFAGOODFORTUNE.",
             "it is a truth universally acknowledged, that a single man in possession of a good "
             "fortune."},
        // Groups of five over two lines, as a patristocrat is printed.
        Case{"itwas thebe stoft\nimesi twast hewor\nstoft imes\n",
             "it was the best of times it was the worst of times"},
        // The ending after an apostrophe stays on its word.
        Case{"idon'tknowwhatamancando", "i don't know what a man can do"}, Case{"", ""},
        Case{"12 -- 34", "12--34"}));

TEST(ReadingInWords, ShowsALetterWithoutAPlainLetterAsADot) {
    std::array<char, 26> key = asItself();
    key[static_cast<std::size_t>('t' - 'a')] = 0;
    const std::string words = solver::readingInWords("itwasthebestoftimes", key);
    EXPECT_EQ(words.find('t'), std::string::npos) << words;
    EXPECT_EQ(std::count(words.begin(), words.end(), '.'), 4) << words;
    EXPECT_EQ(words.size() - static_cast<std::size_t>(std::count(words.begin(), words.end(), ' ')),
              19u)
        << words;
}

} // namespace
