// The costs of a reading (the cipher text under one key), lower is better, in tenths of a nat.
// A key here is a permutation: key[c] is the plain letter (0-25) of cipher letter c.
#pragma once

#include "solver/cipher_layout.h"
#include "solver/language_model.h"

#include <array>
#include <cstdint>
#include <vector>

namespace solver {

using Key = std::array<std::uint8_t, model::alphabetSize>;

// The costs' unit: tenths of a nat.
constexpr double costPerNat = 10.0;

// The extra cost of a word the word list does not hold, on top of its spelled cost.
constexpr int unknownWordCost = 75;
// The extra cost of an apostrophe piece taken as a word of undivided text.
constexpr int pieceInRunningTextCost = 30;

// True when the two keys read the text alike: they agree on every cipher letter in it.
bool sameReading(const CipherLayout& layout, const Key& a, const Key& b);

// The cost of one plain word standing alone (or as the piece after an apostrophe): its word
// cost, or the cost of spelling it out plus unknownWordCost, whichever is lower.
int plainWordCost(const LanguageModel& model, const std::uint8_t* letters, int length, bool piece);
// The same cost, and the word's index in the list (notAWord for a piece or an unknown word).
struct WordReading {
    int cost = 0;
    int index = notAWord;
};
WordReading readWord(const LanguageModel& model, const std::uint8_t* letters, int length,
                     bool piece);

// The cost of plain letters without divisions split into words the best way: the sum of
// the word costs of the split (words of the list, pieces, or unknown words of at most
// longestUnknownWord letters). When wordStarts is given, it receives where each word starts.
constexpr int longestKnownWord = 24;
constexpr int longestUnknownWord = 12;
int bestSplitCost(const LanguageModel& model, const std::vector<std::uint8_t>& plain,
                  std::vector<int>* wordStarts = nullptr);

// The cost of the same letters split into words the best way counting the pairs of words
// of the split: the sum of the split's word costs less the bonuses of its pairs (as
// LanguageModel::pairBonus gives them), the least of any split. A pair can decide between
// splits ("would be the very thing" against "would beth everything"), which a split chosen by
// its word costs alone never weighs. When wordStarts is given, it receives where each word
// starts.
int pairedSplitCost(const LanguageModel& model, const std::vector<std::uint8_t>& plain,
                    std::vector<int>* wordStarts = nullptr);

// Every letter of the text in order, as the key reads it.
std::vector<std::uint8_t> plainLetters(const CipherLayout& layout, const Key& key);

// The cost of a divided text: each word by plainWordCost, times its occurrences, less the
// bonus of each pair of words that follow each other, times its occurrences.
int dividedCost(const LanguageModel& model, const CipherLayout& layout, const Key& key);
// The cost of an undivided text: its letters by the running-text letter sequences.
int runningCost(const LanguageModel& model, const CipherLayout& layout, const Key& key);
// The cost of an undivided text: pairedSplitCost of its letters under the key.
int undividedCost(const LanguageModel& model, const CipherLayout& layout, const Key& key);
// A quicker cost of an undivided text, at least undividedCost: its letters split by their
// word costs alone (bestSplitCost), less the bonuses of the pairs of words in that split.
// The climbs of the split polish (SplitScorer) score by it.
int wordSplitCost(const LanguageModel& model, const CipherLayout& layout, const Key& key);

} // namespace solver
