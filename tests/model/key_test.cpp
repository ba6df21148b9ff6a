// The key and its operations: assigning, removing, clearing, the Caesar steps, the key of a
// word under a pattern, and the decipherment of a text.
#include "model/key.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using model::AssignOutcome;
using model::KeyTable;

// The table has no terminator, so the length is passed along with the data.
std::string text(const KeyTable& key) {
    return std::string(key.data(), key.size());
}

// A key given as 26 characters, entries A..Z.
KeyTable keyOf(const std::string& entries) {
    KeyTable key{};
    // The loop reads one character for each entry without looking at the string's length, so a
    // shorter string must not be given.
    for (std::size_t k = 0; k < key.size(); ++k) {
        key[k] = entries[k];
    }
    return key;
}

const std::string blank26(model::alphabetSize, ' ');

// Q is entry 16, so its letter stands after sixteen blanks in the expected keys. Giving Q its own
// e again succeeds, since the letter is in use by Q itself, while giving e to A is refused. A
// refusal leaves the key as it was.
TEST(Key, AssignTakesAFreeLetterAndRefusesOneInUse) {
    const struct {
        const char* name;
        std::string before;
        char cipher;
        char plain;
        AssignOutcome outcome;
        std::string after;
    } cases[] = {
        {"a free letter", blank26, 'Q', 'e', AssignOutcome::Assigned, "                e         "},
        {"either case", blank26, 'q', 'E', AssignOutcome::Assigned, "                e         "},
        {"its own letter again", "                e         ", 'Q', 'e', AssignOutcome::Assigned,
         "                e         "},
        {"replacing its letter", "                e         ", 'Q', 't', AssignOutcome::Assigned,
         "                t         "},
        {"a letter another has", "                e         ", 'A', 'e', AssignOutcome::AlreadyUsed,
         "                e         "},
        {"not a letter", blank26, '1', 'e', AssignOutcome::NotALetter, blank26},
        {"not a plain letter", blank26, 'A', ' ', AssignOutcome::NotALetter, blank26},
    };
    for (const auto& c : cases) {
        // Each case starts from a key of its own, so no outcome depends on the case before.
        KeyTable key = keyOf(c.before);
        EXPECT_EQ(model::assignLetter(key, c.cipher, c.plain), c.outcome) << c.name;
        EXPECT_EQ(text(key), c.after) << c.name;
    }
}

// The steps work on one key in turn: e stands at A and t at entry 15, which is P. Removal takes a
// cipher letter in either case, and passes over a character that is not a letter.
TEST(Key, RemoveClearAndLookUp) {
    KeyTable key = keyOf("e              t          ");
    EXPECT_EQ(model::cipherLetterFor(key, 't'), 'P');
    // A plaintext letter that no cipher letter gives is answered with a NUL, not with a blank.
    EXPECT_EQ(model::cipherLetterFor(key, 'x'), '\0');
    EXPECT_TRUE(model::plainLetterInUse(key, 'e'));
    model::removeLetter(key, 'p');
    EXPECT_EQ(text(key), "e" + std::string(25, ' '));
    model::removeLetter(key, '!');
    EXPECT_EQ(text(key), "e" + std::string(25, ' '));
    model::clearKeyTable(key);
    EXPECT_EQ(text(key), blank26);
    EXPECT_EQ(text(model::emptyKey()), blank26);
}

// For steps 1 to 25, entry k gets plaintext letter (k + step) mod 26. From 26 on the alphabet runs
// backwards and entry k gets (step - 1 - k) mod 26: step 27 gives A the letter 0, a, and B the
// letter 25, z.
TEST(Key, CaesarStepsShiftThenReverse) {
    const struct {
        int step;
        const char* key;
    } cases[] = {
        {1, "bcdefghijklmnopqrstuvwxyza"},  {13, "nopqrstuvwxyzabcdefghijklm"},
        {25, "zabcdefghijklmnopqrstuvwxy"}, {26, "zyxwvutsrqponmlkjihgfedcba"},
        {27, "azyxwvutsrqponmlkjihgfedcb"}, {51, "yxwvutsrqponmlkjihgfedcbaz"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text(model::caesarKey(c.step)), c.key) << "step " << c.step;
    }
}

TEST(Key, ApplySubstituteAndBlankWorkOnTheLayout) {
    const std::string cipher = "XQX QZ, Q.";
    // The decipherment starts as the layout does, with the punctuation in place and a blank under
    // each letter, because the calls below change the letters' places alone.
    std::string plain = "      ,  .";
    KeyTable key = model::emptyKey();
    key['X' - 'A'] = 't';
    key['Q' - 'A'] = 'o';
    model::applyKey(static_cast<int>(cipher.size()), cipher.data(), plain.data(), key);
    EXPECT_EQ(plain, "tot o , o.");
    // This writes to the decipherment without touching the key: the one Z, at place 5, becomes n
    // and the other places stand.
    model::substituteLetter(static_cast<int>(cipher.size()), cipher.data(), plain.data(), 'Z', 'n');
    EXPECT_EQ(plain, "tot on, o.");
    // A NUL as the cipher letter matches nothing in the layout, so no k appears.
    model::substituteLetter(static_cast<int>(cipher.size()), cipher.data(), plain.data(), '\0',
                            'k');
    EXPECT_EQ(plain, "tot on, o.");
    // No cipher text is passed here: the letters are found in the decipherment itself, and its
    // blanks and punctuation stay.
    model::blankDecipherment(static_cast<int>(cipher.size()), plain.data());
    EXPECT_EQ(plain, "      ,  .");
}

// Cipher letters of either case give lower-case plaintext. A letter without a key entry becomes
// the mark passed last, or a blank when none is passed, so the length does not change.
TEST(Key, DeciphermentOfAnyTextKeepsEverythingButTheLetters) {
    KeyTable key = model::emptyKey();
    key['X' - 'A'] = 't';
    key['Q' - 'A'] = 'o';
    EXPECT_EQ(model::decipherment(key, "XQX qz!\r\nQ-x 9"), "tot o !\r\no-t 9");
    EXPECT_EQ(model::decipherment(key, "XQZ\nZ", '.'), "to.\n.");
    // The NUL is built by count because a plain literal would end at it. Neither it nor the byte
    // above 127 is taken for a letter.
    EXPECT_EQ(model::decipherment(key, std::string(1, '\0') + "\xC3X"),
              std::string(1, '\0') + "\xC3t");
}

TEST(Key, CasedDeciphermentKeepsEachLettersCase) {
    KeyTable key = model::emptyKey();
    key['X' - 'A'] = 't';
    key['Q' - 'A'] = 'o';
    EXPECT_EQ(model::casedDecipherment(key, "XQx qZ!\r\nQ-x 9", '_'), "TOt o_!\r\nO-t 9");
    EXPECT_EQ(model::casedDecipherment(key, "\xC3X"), "\xC3T");
}

// A blank entry counts as no letter, so the empty key is valid. The two bad keys are separate
// copies of a valid one, so each fails for a single reason: t given twice, or a capital as
// plaintext.
TEST(Key, AValidKeyGivesEachPlainLetterOnce) {
    KeyTable key = model::emptyKey();
    EXPECT_TRUE(model::isValidKey(key));
    key['X' - 'A'] = 't';
    EXPECT_TRUE(model::isValidKey(key));
    KeyTable twice = key;
    twice['Q' - 'A'] = 't';
    EXPECT_FALSE(model::isValidKey(twice));
    KeyTable capital = key;
    capital['Q' - 'A'] = 'E';
    EXPECT_FALSE(model::isValidKey(capital));
}

// X, entry 23, gets t and Q, entry 16, gets o, in lower case though the word is in capitals. The n
// that A already had is carried over.
TEST(Key, KeyWithWordGivesThePatternsLettersTheWordsLetters) {
    KeyTable key = model::emptyKey();
    key['A' - 'A'] = 'n';
    EXPECT_EQ(text(model::keyWithWord(key, "XQX", "TOT")),
              "n" + std::string(15, ' ') + "o" + std::string(6, ' ') + "t  ");
    // A word shorter than the pattern fills what it reaches; blanks of the pattern pass.
    EXPECT_EQ(text(model::keyWithWord(model::emptyKey(), "B C", "xyz")),
              " xz" + std::string(23, ' '));
}

} // namespace
