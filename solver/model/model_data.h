// The solver's language model as generated tables (see make_model.py beside this file).
// Every value is a cost: minus the natural log of a probability, in tenths.
#pragma once

namespace solver::model {

// Words of the word list standing alone, commonest first, with their costs. The words are
// spelled one after another as letter symbols, 0-25 for a-z, each ended by 26.
extern const int wordCount;
extern const int wordLetterCount;
extern const unsigned char wordLetters[];
extern const unsigned char wordCosts[];
// The pieces after an apostrophe ("s", "t", "ll", ...), with their costs among the pieces.
extern const int pieceCount;
extern const char* const pieces[];
extern const unsigned char pieceCosts[];
// Pairs of words (the first word's index in words times pairKeyBase plus the second's), in
// rising order, with how much likelier the second word is after the first than alone: a
// bonus in tenths, below 0 for a pair less likely than its words apart.
constexpr unsigned long long pairKeyBase = 1ull << 20;
extern const int pairCount;
extern const unsigned long long pairKeys[];
extern const short pairBonuses[];
// For every word, its bonus as the first word of a pair that is not listed (a backoff, 0 or
// below), or noBackoff for a word the pairs do not know, whose pairs have no bonus.
constexpr signed char noBackoff = -128;
extern const signed char wordBackoffs[];
// The cost of a symbol after three symbols within a word, symbols 0-25 for a-z and 26 for
// the word's boundary, at index ((a * 27 + b) * 27 + c) * 27 + d.
extern const unsigned char wordLetterCosts[27 * 27 * 27 * 27];
// The cost of a letter after three letters in running text without spaces, at index
// ((a * 26 + b) * 26 + c) * 26 + d.
extern const unsigned char runningLetterCosts[26 * 26 * 26 * 26];

} // namespace solver::model
