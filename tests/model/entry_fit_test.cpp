// The test of a dictionary entry against the pattern's code, its known letters and the key.
#include "model/pattern.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using model::entryFits;
using model::KeyTable;
using model::knownTemplate;
using model::patternCode;

struct FitCase {
    const char* what;
    const char* pattern;
    // A cipher letter not listed here stays blank in the key, which leaves it free to take a new
    // plaintext letter.
    std::vector<std::pair<char, char>> key; // cipher letter -> plaintext letter
    std::string entry;
    bool fits;
};

// A fit needs three things: the entry's own code equals the pattern's, its letters agree with the
// known ones, and a new letter is not in use elsewhere in the key. With A already giving e, THE
// has the code ABC of KZY and meets no known letter, yet it is refused because its E is taken; THO
// passes.
TEST(EntryFits, PatternKnownLettersAndFreeLetters) {
    const std::vector<FitCase> cases = {
        {"no repeats, empty key", "KZY", {}, "THE", true},
        {"repeat needed and present", "XQX", {}, "DID", true},
        {"repeat needed, entry has none", "XQX", {}, "THE", false},
        {"entry repeats where the pattern does not", "XQZ", {}, "DID", false},
        {"two repeats at the same places", "KZYYZR", {}, "LETTER", true},
        {"known letter agrees", "XQX", {{'X', 'd'}}, "DID", true},
        {"known letter disagrees", "XQX", {{'X', 'e'}}, "DID", false},
        {"all letters known, the very word", "XQ", {{'X', 'i'}, {'Q', 's'}}, "IS", true},
        {"all letters known, another word", "XQ", {{'X', 'i'}, {'Q', 's'}}, "IT", false},
        {"new letter already given elsewhere", "KZY", {{'A', 'e'}}, "THE", false},
        {"new letter free", "KZY", {{'A', 'e'}}, "THO", true},
        {"known letter, other new letter used", "KZY", {{'K', 't'}, {'A', 'h'}}, "THE", false},
        {"lower-case entry fits like capitals", "XQX", {{'X', 'd'}}, "did", true},
        {"mixed case has its own code", "XQX", {}, "Eve", false},
        {"mixed case fits by its own code", "KZY", {}, "Eve", true},
        {"short line keeps its LF", "KZY", {}, "AB\n", false},
        {"blank line", "KZY", {}, "\n", false},
        {"blanks", "KZY", {}, "  \n", false},
        {"blanks inside", "KZY", {}, "A B", false},
        {"digits", "KZY", {}, "A1B", false},
        {"lone CR", "KZY", {}, "AB\r", false},
        {"longer than the pattern", "KZ", {}, "ABC", false},
    };
    for (const FitCase& c : cases) {
        KeyTable key;
        key.fill(' ');
        for (const auto& [cipher, plain] : c.key) {
            // The index counts from 'A', so the cipher letters in the cases must be capitals.
            key[cipher - 'A'] = plain;
        }
        // Both results are written with a terminator, so the longest pattern here, six letters,
        // needs seven bytes of each buffer.
        char code[20];
        char templ[20];
        // For XQX with X giving d, the code is ABA and the template is "d d"; DID matches both.
        patternCode(c.pattern, code);
        knownTemplate(c.pattern, templ, key);
        EXPECT_EQ(entryFits(code, c.entry.c_str(), templ, key), c.fits) << c.what;
    }
}

} // namespace
