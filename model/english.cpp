/*
 * Holds the constant tables of English letter, word and vowel-pair habits, which readers index by
 * letter or walk from the commonest entry down.
 */
#include "model/english.h"

namespace model {

const std::array<float, alphabetSize> englishFrequency = {
    8.05f, 1.53f, 3.10f, 3.97f, 12.50f, 2.31f, 1.95f, 5.42f, 7.29f, 0.16f, 0.66f, 4.14f, 2.54f,
    7.10f, 7.60f, 2.02f, 0.11f, 6.13f,  6.55f, 9.25f, 2.72f, 1.00f, 1.88f, 0.20f, 1.72f, 0.10f};

// Follows englishFrequency sorted downwards (e 12.50, t 9.25, a 8.05), so a change to one calls
// for a look at the other.
const char englishLetterOrder[27] = "etaoinsrhldcumfpgwybvkxjqz";
const char englishFirstLetterOrder[27] = "taosiwhcb                 ";
const char englishLastLetterOrder[27] = "esdtnryo                  ";
const char englishSingleWordOrder[27] = "ai                        ";

const std::array<const char*, 24> commonTwoLetterWords = {
    "OF", "TO", "IN", "IS", "HE", "IT", "AS", "ON", "BE", "AT", "BY", "OR",
    "AN", "WE", "NO", "IF", "SO", "UP", "DO", "MY", "ME", "MR", "US", "GO"};

const std::array<const char*, 33> commonThreeLetterWords = {
    "THE", "AND", "WAS", "FOR", "HIS", "HAD", "NOT", "ARE", "BUT", "ONE", "YOU",
    "ALL", "HER", "SHE", "HIM", "HAS", "WHO", "OUT", "ITS", "CAN", "NEW", "TWO",
    "MAY", "ANY", "NOW", "OUR", "MAN", "DID", "WAY", "TOO", "HOW", "SEE", "OWN"};

// "**" fits every two-letter word, so it stands after the narrower shapes.
const std::array<const char*, 8> twoLetterWordShapes = {"A*", "I*", "O*", "U*",
                                                        "*E", "*O", "*Y", "**"};

// Rows are the first vowel and columns the second, in tableVowels order: row 1, column 0 gives EA
// 11.9. The 36 shares add up to 100.0.
const std::array<std::array<float, 6>, 6> successiveVowelShare = {{
    {0.0f, 0.0f, 6.8f, 0.0f, 1.7f, 5.1f},
    {11.9f, 6.8f, 3.4f, 1.7f, 0.0f, 3.4f},
    {3.4f, 6.8f, 0.0f, 11.9f, 0.0f, 0.0f},
    {1.7f, 1.7f, 1.7f, 5.1f, 16.7f, 0.0f},
    {1.7f, 1.7f, 1.7f, 0.0f, 0.0f, 0.0f},
    {0.0f, 1.7f, 0.0f, 3.4f, 0.0f, 0.0f},
}};

} // namespace model
