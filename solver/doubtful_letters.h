// Saying where a reading may be wrong: the cipher letters whose plain letter the model
// barely prefers to another one.
//
// The contract:
// - Every reading one swap away from the given one (two cipher letters trading plain
//   letters, or one cipher letter taking a plain letter that the reading does not use) is
//   scored as the solver scores the text (by words, or by the best split into words when
//   the text is undivided). A cipher letter of the text is doubtful when such a reading that
//   changes it scores within the margin of the given reading (dividedDoubtMargin or
//   undividedDoubtMargin), or better.
// - The search's other readings (Result::alternatives) that change more than two of the
//   text's cipher letters, more than one swap can, are scored the same way. Each letter such
//   a reading changes is doubtful when it scores within searchedDoubtMargin of the given
//   reading, or better: the search came near to reading the text another way in several
//   letters at once ("among" for "agony"), which no single swap shows.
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
#include <optional>
#include <string>
#include <vector>

namespace solver {

// How much less likely (in nats) a reading one swap away may be and still make the letters
// it changes doubtful. Each margin was chosen on texts kept apart from the test set: for
// divided texts the one margin that flags at least 90% of the wrong readings and at most
// 15% of the right ones; for undivided texts, where no margin does both (right readings of
// short texts are often as near to another reading as wrong ones), the margin by which the
// share of wrong readings flagged most exceeds the share of right ones. Either, wider, would
// flag many more right readings of short texts.
constexpr double dividedDoubtMargin = 4.0;
constexpr double undividedDoubtMargin = 4.0;
// The same for another reading the search reached that changes more letters than a swap: few
// right readings have one so near, so its margin is wider than a swap's.
constexpr double searchedDoubtMargin = 6.0;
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

// How much less likely (in nats) the nearest of the alternatives that change more letters
// than a swap can is than the reading key; nothing when none does.
std::optional<double> nearestSearchedMargin(const std::string& text,
                                            const std::array<char, model::alphabetSize>& key,
                                            bool undivided,
                                            const std::vector<Reading>& alternatives);

// Whether the candidate's letter is doubtful.
bool isDoubtful(const DoubtCandidate& candidate, bool undivided);

struct DoubtfulLetter {
    char cipher = 0;      // upper case
    char given = 0;       // the reading's plain letter
    char alternative = 0; // the plain letter of the nearest other reading
    std::string word;     // the first word with the letter, as the alternative reads it
    double margin = 0;    // how much less likely that reading is, in nats (negative: likelier)
};

// The doubtful letters of the reading key, alternatives being the other readings the search
// reached (none when the key was not searched for).
std::vector<DoubtfulLetter> doubtfulLetters(const std::string& text,
                                            const std::array<char, model::alphabetSize>& key,
                                            const std::array<char, model::alphabetSize>& fixed,
                                            bool undivided,
                                            const std::vector<Reading>& alternatives);

// "K=k (or v: lively); B=b (or f: fall)", for the unsure: line of a reading.
std::string doubtsText(const std::vector<DoubtfulLetter>& doubts);

} // namespace solver
