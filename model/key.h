// The key of a simple substitution: for each cipher letter A..Z the lower-case plain letter
// given to it, or a blank while it is unknown; and what can be done with it.
#pragma once

#include "model/letters.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace model {

using KeyTable = std::array<char, alphabetSize>;

// The key entry of a cipher letter that has no plain letter yet.
constexpr char unknownLetter = ' ';

// A key with no letter known.
KeyTable emptyKey();

// The cipher letter (upper case) whose plain letter is plain, or '\0' when none has it.
char cipherLetterFor(const KeyTable& key, char plain);
// True when some cipher letter has plain (a lower-case letter) as its plain letter.
bool plainLetterInUse(const KeyTable& key, char plain);

enum class AssignOutcome {
    Assigned,    // the cipher letter now has the plain letter
    AlreadyUsed, // another cipher letter has the plain letter: the key is unchanged
    NotALetter,  // cipher or plain is not a letter: the key is unchanged
};
// Gives cipher letter cipher (either case) the plain letter plain (either case, stored in
// lower case), unless another cipher letter has it already. Giving a letter the plain
// letter it has is Assigned.
AssignOutcome assignLetter(KeyTable& key, char cipher, char plain);
// The cipher letter (either case) has no plain letter any more; other characters are ignored.
void removeLetter(KeyTable& key, char cipher);
// Every cipher letter unknown.
void clearKeyTable(KeyTable& key);
// True when every entry is unknown or a-z and no plain letter appears twice.
bool isValidKey(const KeyTable& key);

// The steps of the Caesar sweep: 1..25 shift the alphabet, 26..51 reverse it.
constexpr int firstCaesarStep = 1;
constexpr int lastShiftStep = 25;
constexpr int lastCaesarStep = 51;
// The key of one step. Step s <= 25 gives cipher letter j the plain letter (s + j) mod 26;
// step s >= 26 gives cipher letter 25 - j the plain letter (s + j) mod 26.
KeyTable caesarKey(int step);

// Every cipher letter (A..Z) of cipherText[0..textLength) gets its key letter at the same
// position of plainText; every other position of plainText is left as it is.
void applyKey(int textLength, const char* cipherText, char* plainText, const KeyTable& key);
// Every position of plainText whose cipher character is substCipher gets substPlain; a
// substCipher of '\0' changes nothing.
void substituteLetter(int textLength, const char* cipherText, char* plainText, char substCipher,
                      char substPlain);

// Every letter of plainText[0..textLength) becomes a blank; punctuation and blanks stay.
void blankDecipherment(int textLength, char* plainText);

// The decipherment of any text: each letter (either case) replaced by its key letter, or by
// unknown when the key has none; every other byte kept as it stands (line breaks too).
std::string decipherment(const KeyTable& key, std::string_view text, char unknown = unknownLetter);
// The same, but each plain letter takes the case of the cipher letter it stands for.
std::string casedDecipherment(const KeyTable& key, std::string_view text,
                              char unknown = unknownLetter);

// The key with word's letters given to pattern's cipher letters, position by position, as
// far as both reach (word in either case, stored in lower case; characters of pattern
// other than A..Z are passed over). The result may give one plain letter to two cipher
// letters when word does not fit pattern; the dictionary search offers only words that fit.
KeyTable keyWithWord(const KeyTable& key, std::string_view pattern, std::string_view word);

} // namespace model
