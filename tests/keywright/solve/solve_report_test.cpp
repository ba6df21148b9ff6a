// What keywright solve prints for a result: each reading's lines (score with --top, even
// --top 1; words for undivided text; the best one's doubts), an empty line between readings,
// the notes, and the
// status when no reading was reached in the time.
#include "keywright/solve/solve_report.h"

#include <gtest/gtest.h>

namespace {

// "MOQXZ" read as "isthe" and as "istha".
constexpr const char* text = "MOQXZ";

// Position c of the string is the cipher letter 'A' + c, and a dot becomes 0, a letter with no
// plain letter yet. The string must hold 26 characters, because the loop reads that many without
// asking its length.
solver::Reading readingOf(const std::string& key, double score) {
    solver::Reading reading;
    for (std::size_t c = 0; c < 26; ++c) {
        reading.key[c] = key[c] == '.' ? 0 : key[c];
    }
    reading.score = score;
    return reading;
}

// M, O, Q, X and Z stand at positions 12, 14, 16, 23 and 25, so MOQXZ reads i, s, t, h, e. The
// second reading differs at Z alone, which gives "istha".
const solver::Reading the = readingOf("............i.s.t......h.e", -12.34);
// The score -20.06 is expected as -20.1 and -12.34 as -12.3, so a score cut off after one decimal
// instead of rounded would fail here.
const solver::Reading tha = readingOf("............i.s.t......h.a", -20.06);

struct Case {
    const char* what;
    int top; // 0: --top not given
    solver::Outcome outcome;
    std::vector<solver::Reading> readings;
    bool undivided;
    std::vector<solver::DroppedPair> dropped;
    std::string out;
    std::vector<std::string> notes;
    int status;
};

class SolveReport : public ::testing::TestWithParam<Case> {};

TEST_P(SolveReport, SaysWhatTheSolverFound) {
    const Case& c = GetParam();
    solve::SolveOptions options;
    options.top = c.top;
    // The limit has to be 250, since the note for a search that reached no reading quotes it.
    options.timeLimitMs = 250;
    solver::Result result;
    result.outcome = c.outcome;
    result.readings = c.readings;
    result.undivided = c.undivided;
    result.dropped = c.dropped;
    // The report comes back as strings and a status, so the test compares them whole, line ends
    // included, without catching any output.
    const solve::SolveReport report = solve::reportSolve(text, "cipher.txt", options, result);
    EXPECT_EQ(report.readings, c.out) << c.what;
    EXPECT_EQ(report.notes, c.notes) << c.what;
    EXPECT_EQ(report.status, c.status) << c.what;
}

using solver::Outcome;
// The text under the key comes first, then the key with a dot for each letter not known.
const std::string theLines = "isthe\nkey: ............i.s.t......h.e\n";
// What the best reading is unsure of, read as one word and split into two.
const std::string theDoubts =
    "unsure: X=h (or l: istle); O=s (or n: inthe); M=i (or a: asthe); Q=t (or c: ische)\n";
// Split into "is the", a doubt names the short word it would change: O=n turns "is" into "in",
// where undivided text showed "inthe". X and Q are no longer in doubt.
const std::string theSplitDoubts = "unsure: O=s (or n: in); M=i (or a: as)\n";
const std::string noteOfTime =
    "the time limit ended the search; a longer one may find a better reading";

// Expected output is put together from the pieces above in printing order: text and key, words,
// doubts, score. The second reading under --top 2 has no doubts line. Running out of time keeps
// status 0 as long as a reading was reached; without one the status is noReadingInTime, and a text
// without letters gives 1.
INSTANTIATE_TEST_SUITE_P(
    Results, SolveReport,
    ::testing::Values(
        Case{"one reading", 0, Outcome::Solved, {the}, false, {}, theLines + theDoubts, {}, 0},
        Case{"--top 1 gives its score",
             1,
             Outcome::Solved,
             {the},
             false,
             {},
             theLines + theDoubts + "score: -12.3\n",
             {},
             0},
        Case{"--top 2: an empty line between readings",
             2,
             Outcome::Unconfirmed,
             {the, tha},
             false,
             {},
             theLines + theDoubts +
                 "score: -12.3\n\nistha\nkey: ............i.s.t......h.a\nscore: -20.1\n",
             {},
             0},
        Case{"undivided: the words after the key",
             1,
             Outcome::Solved,
             {the},
             true,
             {},
             theLines + "words: is the\n" + theSplitDoubts + "score: -12.3\n",
             {},
             0},
        Case{"out of time with a reading: it is printed, and the time said",
             0,
             Outcome::TimeUp,
             {the},
             false,
             {},
             theLines + theDoubts,
             {noteOfTime},
             0},
        Case{"out of time before any reading",
             3,
             Outcome::TimeUp,
             {},
             false,
             {},
             "",
             {"the time limit of 250 ms ended the search before it reached any reading; give a "
              "longer --time-limit"},
             solve::noReadingInTime},
        Case{
            "dropped pairs",
            0,
            Outcome::Solved,
            {the},
            false,
            {{'A', 'q', solver::DropReason::NotInText}, {'Q', '1', solver::DropReason::NotALetter}},
            theLines + theDoubts,
            {"dropped A=q: A is not in the text", "dropped Q=1: the plain letter is not a letter"},
            0},
        Case{"no letters",
             0,
             Outcome::NoLetters,
             {},
             false,
             {},
             "",
             {"cipher.txt holds no letters to solve"},
             1}));

} // namespace
