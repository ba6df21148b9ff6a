// The automatic solver of simple-substitution cryptograms: give it the cipher text, get the
// readings that the language model finds likeliest, best first.
//
// The contract:
// - Letters A-Z and a-z of the text are cipher letters (case does not matter); everything else
//   is kept as it is. Words are runs of letters; an apostrophe between letters starts an
//   ending such as the S of IT'S.
// - A key is 26 characters, one per cipher letter A to Z: its lower-case plain letter, or 0 for
//   a cipher letter that is not in the text.
// - fixed pins cipher letters to plain letters (0 = free). A pair is dropped, and listed in
//   Result::dropped with its reason, when its cipher letter is not in the text, its plain
//   letter is not a-z, or its plain letter is already pinned to an earlier cipher letter (in
//   alphabet order). Every reading keeps every pair that is not dropped.
// - The search runs independent restarts on `threads` threads (0 = one per core) until the
//   best key has been found by several restarts, the time limit is reached or *cancel becomes
//   true. Under the same seed, and when neither the time limit nor cancel cut the search
//   short, the result is the same whatever the number of threads.
// - solve() is safe to call from any thread, and from several at once; it holds no global
//   state but the language model, built on first use.
// - Every reading is a key some climb reached (or one swap from the best of them, for
//   Request::top): a restart's, or for an undivided text a last climb by the split into
//   words, from the restarts' keys or from readings of a short text built word by word. When
//   the time limit or cancel cut the search short before any restart finished, there is no
//   reading at all (TimeUp or Cancelled with no readings), never the untouched starting key.
// - Result::alternatives are the other readings the climbs reached, whatever Request::top
//   asks: the next cheapest after the best, at most mostAlternatives, none one swap from the
//   best that no climb reached. They tell how near the search came to reading the text
//   another way (see doubtful_letters.h).
// - A reading's score is the log-probability of the reading under the model (natural log):
//   higher is better, and only scores of one text compare.
#pragma once

#include "model/letters.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace solver {

enum class Division {
    Auto,      // decided from the text: see Result::undivided
    Divided,   // the spaces divide words
    Undivided, // the spaces mean nothing (or there are none)
};

struct Request {
    std::string text;
    std::array<char, model::alphabetSize> fixed{};
    Division division = Division::Auto;
    std::uint64_t seed = 1;
    int timeLimitMs = 2000; // 0 or less: no limit
    int threads = 0;
    int top = 1;                               // how many distinct readings to return
    const std::atomic<bool>* cancel = nullptr; // polled while searching; may be null
};

struct Reading {
    std::array<char, model::alphabetSize> key{};
    double score = 0;
};

// How many of the climbs' other readings a result keeps as its alternatives.
constexpr std::size_t mostAlternatives = 8;

enum class Outcome {
    Solved,      // the best key was found by several restarts
    Unconfirmed, // every restart ran and too few of them agreed: the readings are the best found
    TimeUp,      // the time limit ended the search: the readings are the best found by then
                 // (none when no restart had finished)
    Cancelled,   // *cancel ended the search: the readings are the best found by then
                 // (none when no restart had finished)
    NoLetters,   // the text holds no letters: no readings
};

enum class DropReason {
    NotInText,  // the cipher letter does not occur in the text
    NotALetter, // the plain letter is not a-z
    PlainTaken, // the plain letter is pinned to an earlier cipher letter
};

struct DroppedPair {
    char cipher = 0; // upper case
    char plain = 0;  // as given
    DropReason reason = DropReason::NotInText;
};

struct Result {
    Outcome outcome = Outcome::NoLetters;
    std::vector<Reading> readings; // best first, at most Request::top, all different
    std::vector<DroppedPair> dropped;
    bool undivided = false;            // the text was scored as having no word divisions
    int restarts = 0;                  // the restarts the result rests on
    std::vector<Reading> alternatives; // the climbs' next readings after the best, cheapest first
};

Result solve(const Request& request);

// The text with every letter replaced by its plain letter under key, in lower case, and
// everything else as it was. A letter whose key entry is 0 becomes '.'.
std::string decipher(const std::string& text, const std::array<char, model::alphabetSize>& key);

// The reading of an undivided text in words: its letters deciphered under key and split into
// words the way the solver scores undivided readings, one space between words, on one line.
// The text's spaces and line breaks are left out; its other characters stay where they stand
// (a comma after the word before it), and the piece after an apostrophe between letters stays
// joined to its word (don't). A letter whose key entry is 0 becomes '.'.
std::string readingInWords(const std::string& text,
                           const std::array<char, model::alphabetSize>& key);

} // namespace solver
