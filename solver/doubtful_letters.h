// Saying where a reading may be wrong: the cipher letters whose plain letter the model
// barely prefers to another one.
//
// The contract:
// - Every reading one swap away from the given one (two cipher letters trading plain
//   letters, or one cipher letter taking a plain letter that the reading does not use) is
//   scored as the solver scores the text (by words, or by the best split into words when
//   the text is undivided). A cipher letter of the text is doubtful when such a reading that
//   changes it scores within its margin of the given reading, or better (doubtMargin):
//   for a divided text, dividedDoubtMargin, or the narrower settledDividedDoubtMargin when
//   the search settled quickly; for an undivided text, undividedDoubtMargin for a letter
//   seen once, or the wider repeatedUndividedDoubtMargin for a letter seen more often.
// - Fixed letters (the caller's pins) are never doubtful and never change in a swap.
// - Each doubtful letter is named once, with its nearest alternative and a word of the text
//   as that alternative reads it (the first word the letter is in); the closest doubts come
//   first, at most mostDoubts of them.
// - A key here is as in solve.h: 26 characters, the lower-case plain letter of each cipher
//   letter A to Z, 0 for a cipher letter that is not in the text.
#pragma once

#include "model/letters.h"
#include "solver/reading_cost.h"
#include "solver/solve.h"

#include <array>
#include <string>
#include <vector>

namespace solver {

// How the search reached the reading: whether its starts agreed on it at once.
enum class Settling {
    Quick, // the search settled (Outcome::Solved) within its first quickSettlingRestarts - 1
           // starts
    Slow,  // it took more starts, never settled, or the reading is not the search's best
};
constexpr int quickSettlingRestarts = 8;

// How the search reached the best reading of result.
Settling settlingOf(const Result& result);

// How much less likely (in nats) a reading one swap away may be and still make the letter
// doubtful.
// - A divided text whose search settled quickly has one clear optimum: the climbs from
//   different starts met at once, where a text with two nearly equal readings splits them
//   between both and takes longer to settle. So a quick settling narrows the margin.
// - An undivided text's readings are all less sure, so the margin of a letter seen once is
//   narrower: wider, it would flag most right readings of short texts. A swap that changes
//   a letter seen more often and still scores close says the whole text may read otherwise,
//   which is seldom so of a right reading: those letters keep a wide margin.
constexpr double dividedDoubtMargin = 6.0;
constexpr double settledDividedDoubtMargin = 4.0;
constexpr double undividedDoubtMargin = 2.5;
constexpr double repeatedUndividedDoubtMargin = 6.0;
constexpr std::size_t mostDoubts = 4;

// One cipher letter's nearest other reading: the likeliest reading one swap away that
// changes it.
struct DoubtCandidate {
    std::size_t cipher = 0; // 0-25
    double margin = 0;      // how much less likely that reading is, in nats (negative: likelier)
    int seen = 0;           // how often the cipher letter occurs in the text
    int changed = 0;        // how many letters of the text the swap changes
    Key key{};              // the nearest reading
};

// The nearest reading of every cipher letter of the text that is not fixed, in alphabet
// order.
std::vector<DoubtCandidate> doubtCandidates(const std::string& text,
                                            const std::array<char, model::alphabetSize>& key,
                                            const std::array<char, model::alphabetSize>& fixed,
                                            bool undivided);

// The margin within which the candidate's letter is doubtful, and whether it is.
double doubtMargin(const DoubtCandidate& candidate, bool undivided, Settling settling);
bool isDoubtful(const DoubtCandidate& candidate, bool undivided, Settling settling);

struct DoubtfulLetter {
    char cipher = 0;      // upper case
    char given = 0;       // the reading's plain letter
    char alternative = 0; // the plain letter of the nearest other reading
    std::string word;     // the first word with the letter, as the alternative reads it
    double margin = 0;    // how much less likely that reading is, in nats (negative: likelier)
};

std::vector<DoubtfulLetter> doubtfulLetters(const std::string& text,
                                            const std::array<char, model::alphabetSize>& key,
                                            const std::array<char, model::alphabetSize>& fixed,
                                            bool undivided, Settling settling);

// "K=k (or v: lively); B=b (or f: fall)", for the unsure: line of a reading.
std::string doubtsText(const std::vector<DoubtfulLetter>& doubts);

} // namespace solver
