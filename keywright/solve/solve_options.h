// The options of `keywright solve`, read from its arguments.
#pragma once

#include "keywright/options/solve_time.h"
#include "model/letters.h"
#include "solver/keyed_alphabet.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace solve {

enum class OptionsOutcome { Run, Help, Version, Error };

// The ranges of the numbers the options take, both ends included.
constexpr int defaultTimeLimitMs = options::defaultSolveTimeMs;
constexpr int longestTimeLimitMs = options::longestSolveTimeMs;
constexpr int mostReadings = 1000;
constexpr int mostThreads = 1024;

struct SolveOptions {
    std::string file;                              // "-" for standard input
    std::array<char, model::alphabetSize> fixed{}; // plain letter per cipher letter, 0 for free
    bool seedGiven = false;
    std::uint64_t seed = 0;
    int timeLimitMs = defaultTimeLimitMs;
    bool undivided = false;
    int top = 0; // 0: --top not given
    int threads = 0;
    std::optional<solver::KeyedKind> keyed; // --keyed: only keys of this kind
    std::string crib;                       // --crib: a word the plain text holds (upper case)
};

// Reads the arguments after "solve". On Error, message holds the one line to report.
OptionsOutcome parseSolveOptions(const std::vector<std::string>& args, SolveOptions& options,
                                 std::string& message);

// Reads a --key value: comma-separated pairs of cipher letters, '=', as many plain letters
// (either case), such as "A=e,QX=th". A letter pair may be given again, but never against
// another: two plain letters for one cipher letter, or one plain letter for two cipher
// letters. False, with the reason in message, when malformed or contradictory.
bool parseKeyPairs(const std::string& value, std::array<char, model::alphabetSize>& fixed,
                   std::string& message);

} // namespace solve
