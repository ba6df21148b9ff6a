// What `keywright solve` says about the solver's result: the readings for standard output,
// the notes for standard error and the exit status.
//
// The contract:
// - Each reading is the text deciphered (ended by a line break), a line "key: " with the
//   26 plain letters of cipher letters A to Z ('.' for a letter not in the text), for an
//   undivided text a line "words: " with the reading split into words, for the best reading
//   a line "unsure: " naming its doubtful letters (see solver/doubtful_letters.h) when it
//   has any, and, when --top was
//   given (even --top 1), a line "score: " with its score to one decimal. Readings are
//   separated by an empty line.
// - The notes name each pair of --key that the solver dropped and why, and, when the time
//   limit ended the search, say so.
// - The status is 0 when a reading is printed; 1 when the text holds no letters (a note
//   says so, nothing is printed); noReadingInTime when the time limit ended the search
//   before it reached any reading (a note says so, nothing is printed).
#pragma once

#include "keywright/solve/solve_options.h"
#include "solver/solve.h"

#include <string>
#include <vector>

namespace solve {

// The exit status of a search that reached no reading in its time.
constexpr int noReadingInTime = 2;

struct SolveReport {
    std::string readings;           // for standard output
    std::vector<std::string> notes; // one line each, for standard error
    int status = 0;
};

// text: the cipher text solved; shownName: the file's name as the notes show it.
SolveReport reportSolve(const std::string& text, const std::string& shownName,
                        const SolveOptions& options, const solver::Result& result);

} // namespace solve
