// Letter-pattern codes and known-letter templates.
#include "model/pattern.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using model::entryFits;
using model::KeyTable;
using model::knownTemplate;
using model::patternCode;

KeyTable blankKey() {
    KeyTable key;
    key.fill(' ');
    return key;
}

// A character seen for the first time takes the next code letter, and a repeat takes the one it
// had: in KZYYZR, K is A, Z is B, Y is C, and R is D. Case counts as a difference, and a blank or
// LF is coded like a letter.
TEST(PatternCode, CodeLettersInOrderOfFirstAppearance) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"XQX", "ABA"},
        {"KZYYZR", "ABCCBD"},
        {"ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLMNOPQR"},
        {"RQPONMLKJIHGFEDCBA", "ABCDEFGHIJKLMNOPQR"},
        {"ZZZZ", "AAAA"},
        {"EVE", "ABA"},
        {"Eve", "ABC"},
        {"AB\n", "ABC"},
        {"A  B", "ABBC"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        char code[40];
        patternCode(text.c_str(), code);
        EXPECT_EQ(std::string(code), expected) << "text '" << text << "'";
    }
}

// XQXZ and TOTS both come to ABAC, while TOOT comes to ABBA.
TEST(PatternCode, EqualCodesExactlyForEqualRepeats) {
    char a[20];
    char b[20];
    patternCode("XQXZ", a);
    patternCode("TOTS", b);
    EXPECT_STREQ(a, b);
    patternCode("TOOT", b);
    EXPECT_STRNE(a, b);
}

TEST(KnownTemplate, KeyLettersOfThePatternOrBlanks) {
    KeyTable key = blankKey();
    char templ[20];
    knownTemplate("XQX", templ, key);
    EXPECT_STREQ(templ, "   ");

    // Q has no entry, so its place in the second template stays blank between the two e's.
    key['X' - 'A'] = 'e';
    key['B' - 'A'] = 't';
    knownTemplate("XQXB", templ, key);
    EXPECT_STREQ(templ, "e et");
}

} // namespace
