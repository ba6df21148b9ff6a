// The language model the solver scores readings by: word costs, apostrophe-piece costs and
// letter-sequence costs, all in tenths of a nat (minus the natural log of a probability).
// Letters are 0-25 for a-z throughout.
#pragma once

#include "model/letters.h"

#include <cstdint>
#include <string>
#include <vector>

namespace solver {

constexpr int boundarySymbol = model::alphabetSize;
constexpr int notAWord = -1;

class LanguageModel {
  public:
    // The one model, built on first use (thread-safe).
    static const LanguageModel& get();

    // The index of the letters in the word list, or notAWord.
    int wordIndex(const std::uint8_t* letters, int length) const;
    // The cost of the word of the list at index.
    int listCost(int index) const;
    // The cost of the letters as a word standing alone, or notAWord.
    int wordCost(const std::uint8_t* letters, int length) const;
    // Word hashes, for finding the words that start at one place as they grow a letter at a
    // time: wordHashStart() for no letters, nextWordHash(hash, letter) for one letter more.
    static std::uint32_t wordHashStart() { return 2166136261u; }
    static std::uint32_t nextWordHash(std::uint32_t hash, std::uint8_t letter) {
        return (hash ^ letter) * 16777619u;
    }
    // wordCost(letters, length) and wordIndex(letters, length) for letters whose word hash is
    // given.
    int wordCost(std::uint32_t hash, const std::uint8_t* letters, int length) const;
    int wordIndex(std::uint32_t hash, const std::uint8_t* letters, int length) const;
    // How much the pair of words, one right after the other, lowers the cost (below 0 where it
    // raises it): the pair's own bonus, or for a pair the model does not list (the second word
    // notAWord or unknown to the pairs included) the first word's backoff; 0 when the first
    // word is notAWord or unknown to the pairs, whose next word is then scored alone.
    int pairBonus(int first, int second) const;
    // The largest pairBonus(first, second) of any second word.
    int bestPairBonus(int first) const {
        return first == notAWord ? 0 : bestPairBonus_[static_cast<std::size_t>(first)];
    }
    // The largest pairBonus(first, second) of any first word.
    int bestPairBonusBefore(int second) const {
        return second == notAWord ? bestBackoff_
                                  : bestPairBonusBefore_[static_cast<std::size_t>(second)];
    }
    // The cost of the letters as the piece after an apostrophe, or notAWord.
    int pieceCost(const std::uint8_t* letters, int length) const;
    // The cost of the letters spelled as a word by the letter-sequence model, its end included.
    int spelledCost(const std::uint8_t* letters, int length) const;
    // The words of the list, commonest first, lower case.
    int listSize() const;
    const char* listWord(int index) const;

    // The cost of symbol d after symbols a, b, c within a word (boundarySymbol for the
    // word's start or end).
    int inWordCost(int a, int b, int c, int d) const {
        return inWord_[((a * 27 + b) * 27 + c) * 27 + d];
    }
    // Prefix hashes: prefixStart() for none, nextPrefix(hash, letter) for one letter more;
    // isPrefix says whether some listed word starts with the letters so hashed, given with
    // their length too.
    static std::uint64_t prefixStart() { return 1469598103934665603ull; }
    static std::uint64_t nextPrefix(std::uint64_t hash, std::uint8_t letter) {
        return (hash ^ (letter + 1u)) * 1099511628211ull;
    }
    bool isPrefix(std::uint64_t hash, const std::uint8_t* letters, int length) const;
    // The cost of letter d after letters a, b, c in running text, also by the place of the
    // four letters in the costs' table.
    static std::size_t runningIndex(int a, int b, int c, int d) {
        return static_cast<std::size_t>(
            ((a * model::alphabetSize + b) * model::alphabetSize + c) * model::alphabetSize + d);
    }
    int runningCost(int a, int b, int c, int d) const { return running_[runningIndex(a, b, c, d)]; }
    int runningCostAt(std::size_t index) const { return running_[index]; }

  private:
    LanguageModel();
    int find(const std::vector<std::uint64_t>& slots, const char* const* names,
             const std::uint8_t* letters, int length) const;
    int find(const std::vector<std::uint64_t>& slots, const char* const* names, std::uint32_t hash,
             const std::uint8_t* letters, int length) const;

    std::string wordText_;                  // the listed words, each ended by a zero
    std::vector<const char*> words_;        // where each listed word begins in wordText_
    std::vector<std::uint64_t> wordSlots_;  // open addressing: hash and word index + 1, 0 for empty
    std::vector<std::uint64_t> pieceSlots_; // the same for the pieces
    std::vector<std::uint64_t> pairSlots_;  // open addressing: pair key + 1 and bonus, 0 for empty
    std::vector<std::uint64_t> prefixSlots_; // open addressing: prefix hashes, 0 for empty
    std::vector<short> bestPairBonus_;       // per listed word as the first of a pair
    int bestBackoff_ = 0;                    // the largest backoff of any word, or 0
    std::vector<short> bestPairBonusBefore_; // per listed word as the second of a pair
    // Words of up to three letters and prefixes of up to four, most of those the split
    // looks up, found by their letters alone: the word's index (or notAWord), and whether
    // the letters are a prefix.
    std::vector<int> shortWords_;
    std::vector<bool> shortPrefixes_;
    const unsigned char* inWord_;
    const unsigned char* running_;
};

} // namespace solver
