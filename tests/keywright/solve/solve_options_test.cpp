// The options of keywright solve: the --key pairs (and the contradictory ones), numbers in
// range up to both ends, the values parsed, unknown options.
#include "keywright/solve/solve_options.h"

#include <gtest/gtest.h>

namespace {

// Shows the key with one character per cipher letter, A first. A zero entry means the letter is
// free and becomes a dot, which keeps the text at 26 characters and the positions readable.
std::string fixedText(const std::array<char, 26>& fixed) {
    std::string text;
    for (const char c : fixed) {
        text += c == 0 ? '.' : c;
    }
    return text;
}

// When message is not empty the value is expected to be refused, and fixed is then not looked at.
struct KeyCase {
    const char* value;
    const char* fixed;   // 26 characters, '.' for free, when read
    const char* message; // the reason, when refused ("" when read)
};

class KeyPairs : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyPairs, AreReadOrRefused) {
    std::array<char, 26> fixed{};
    std::string message;
    const bool read = solve::parseKeyPairs(GetParam().value, fixed, message);
    EXPECT_EQ(message, GetParam().message);
    // Success and an empty message must go together. A mismatch ends the test here, before a key
    // that was not read is compared.
    ASSERT_EQ(read, std::string(GetParam().message).empty());
    if (read) {
        EXPECT_EQ(fixedText(fixed), GetParam().fixed);
    }
}

// In A=e,QX=th the letters pair up by position, Q with t and X with h, so t stands at index 16 and
// h at index 23. Case does not matter on either side, which is why a=E repeats A=e and tT gives t
// twice. A comma at the end leaves an empty last pair, and that is refused.
INSTANTIATE_TEST_SUITE_P(
    Values, KeyPairs,
    ::testing::Values(
        KeyCase{"A=e,QX=th", "e...............t......h..", ""},
        KeyCase{"a=E", "e.........................", ""},
        // A pair given again is no contradiction.
        KeyCase{"A=e,BA=te,a=E", "et........................", ""},
        KeyCase{"", "", "the key is empty"}, KeyCase{"A", "", "'A' is not cipher=plain"},
        KeyCase{"A=", "", "'A=' needs as many plain letters as cipher letters"},
        KeyCase{"=e", "", "'=e' needs as many plain letters as cipher letters"},
        KeyCase{"AB=e", "", "'AB=e' needs as many plain letters as cipher letters"},
        KeyCase{"A=e=f", "", "'A=e=f' is not cipher=plain"},
        KeyCase{"A=e,", "", "'' is not cipher=plain"},
        KeyCase{"1=e", "", "'1=e' holds something other than letters"},
        KeyCase{"A=.", "", "'A=.' holds something other than letters"},
        // Contradictions name both pairs, the earlier first, whatever their letters' order.
        KeyCase{"A=e,BA=te,A=t", "", "A=e and A=t give A two plain letters"},
        KeyCase{"Z=i,L=i", "", "Z=i and L=i give i to two cipher letters"},
        KeyCase{"QX=tT", "", "Q=t and X=t give t to two cipher letters"}));

// The values an argument list leaves in the options.
struct Parsed {
    std::vector<std::string> args;
    std::string file;
    std::string fixed;
    // Tells a seed of 0 that was asked for from no seed at all, since both leave seed at 0.
    bool seedGiven;
    std::uint64_t seed;
    int timeLimitMs;
    bool undivided;
    int top;
    int threads;
};

class ParsedValues : public ::testing::TestWithParam<Parsed> {};

TEST_P(ParsedValues, AreTheOnesGiven) {
    const Parsed& want = GetParam();
    solve::SolveOptions options;
    std::string message;
    // Stops at a refusal, because the values of options that were not accepted say nothing.
    ASSERT_EQ(solve::parseSolveOptions(want.args, options, message), solve::OptionsOutcome::Run)
        << message;
    EXPECT_EQ(options.file, want.file);
    EXPECT_EQ(fixedText(options.fixed), want.fixed);
    EXPECT_EQ(options.seedGiven, want.seedGiven);
    EXPECT_EQ(options.seed, want.seed);
    EXPECT_EQ(options.timeLimitMs, want.timeLimitMs);
    EXPECT_EQ(options.undivided, want.undivided);
    EXPECT_EQ(options.top, want.top);
    EXPECT_EQ(options.threads, want.threads);
}

// The key when no --key is given: all 26 cipher letters free.
const std::string noneFixed(26, '.');

// The first two rows show the defaults: no seed, 2000 ms, top 0 and threads 0. Zero can also be
// given for threads, but for top it only stands for an option left out, as its range starts at 1.
// The largest seed is 2^64 - 1, the highest value the field can hold.
INSTANTIATE_TEST_SUITE_P(
    Lists, ParsedValues,
    ::testing::Values(
        Parsed{{"f.txt"}, "f.txt", noneFixed, false, 0, 2000, false, 0, 0},
        Parsed{{"-"}, "-", noneFixed, false, 0, 2000, false, 0, 0},
        Parsed{{"--seed", "5", "--time-limit=300", "--top", "3", "--threads", "1", "--undivided",
                "--key", "A=e", "f"},
               "f",
               "e" + std::string(25, '.'),
               true,
               5,
               300,
               true,
               3,
               1},
        // The ends of every range.
        Parsed{{"--seed", "0", "--time-limit", "1", "--top", "1", "--threads", "0", "f"},
               "f",
               noneFixed,
               true,
               0,
               1,
               false,
               1,
               0},
        Parsed{{"--seed", "18446744073709551615", "--time-limit", "3600000", "--top", "1000",
                "--threads", "1024", "f"},
               "f",
               noneFixed,
               true,
               UINT64_MAX,
               3600000,
               false,
               1000,
               1024},
        // The last of an option given twice holds.
        Parsed{{"--top", "2", "f", "--top=4"}, "f", noneFixed, false, 0, 2000, false, 4, 0}));

// Only the outcome is compared here, so a row does not say which message an error gives.
struct ArgsCase {
    std::vector<std::string> args;
    solve::OptionsOutcome outcome;
};

class Arguments : public ::testing::TestWithParam<ArgsCase> {};

TEST_P(Arguments, GiveTheirOutcome) {
    solve::SolveOptions options;
    std::string message;
    EXPECT_EQ(solve::parseSolveOptions(GetParam().args, options, message), GetParam().outcome)
        << message;
    // A message belongs to errors alone: it must be there for Error and stay empty for Run, Help
    // and Version.
    EXPECT_EQ(message.empty(), GetParam().outcome != solve::OptionsOutcome::Error) << message;
}

using solve::OptionsOutcome;
// The number rows lie just outside the ranges accepted above: time limits of 0 and 3600001, top 0
// and 1001, 1025 threads, and a seed of 2^64, one more than fits. The seed -1 must be refused as
// well, not wrapped round to a huge number. An empty list fails for want of a file, and a and b
// together are one file too many. A contradictory --key fails the whole command line, and a crib
// must be a single word that is not empty.
INSTANTIATE_TEST_SUITE_P(
    Lists, Arguments,
    ::testing::Values(ArgsCase{{"--help", "f"}, OptionsOutcome::Help},
                      ArgsCase{{"--version"}, OptionsOutcome::Version},
                      ArgsCase{{}, OptionsOutcome::Error},
                      ArgsCase{{"a", "b"}, OptionsOutcome::Error},
                      ArgsCase{{"--frobnicate", "f"}, OptionsOutcome::Error},
                      ArgsCase{{"--seed", "x", "f"}, OptionsOutcome::Error},
                      ArgsCase{{"--seed", "-1", "f"}, OptionsOutcome::Error},
                      ArgsCase{{"--seed", "18446744073709551616", "f"}, OptionsOutcome::Error},
                      ArgsCase{{"--time-limit", "0", "f"}, OptionsOutcome::Error},
                      ArgsCase{{"--time-limit", "3600001", "f"}, OptionsOutcome::Error},
                      ArgsCase{{"--top", "0", "f"}, OptionsOutcome::Error},
                      ArgsCase{{"--top", "1001", "f"}, OptionsOutcome::Error},
                      ArgsCase{{"--threads", "-2", "f"}, OptionsOutcome::Error},
                      ArgsCase{{"--threads", "1025", "f"}, OptionsOutcome::Error},
                      ArgsCase{{"--key", "Z=i,L=i", "f"}, OptionsOutcome::Error},
                      ArgsCase{{"f", "--seed"}, OptionsOutcome::Error},
                      ArgsCase{{"--undivided=yes", "f"}, OptionsOutcome::Error},
                      ArgsCase{{"--keyed", "K4", "--crib", "there", "f"}, OptionsOutcome::Run},
                      ArgsCase{{"--keyed", "K0", "f"}, OptionsOutcome::Error},
                      ArgsCase{{"--keyed", "K12", "f"}, OptionsOutcome::Error},
                      ArgsCase{{"--crib=", "f"}, OptionsOutcome::Error},
                      ArgsCase{{"--crib", "two words", "f"}, OptionsOutcome::Error}));

// This plain test forms a suite of its own, as the parameterized one above runs under the name
// Lists/Arguments.
TEST(Arguments, KeyedKindAndCribAreKept) {
    solve::SolveOptions options;
    std::string message;
    ASSERT_EQ(solve::parseSolveOptions({"--keyed=k3", "--crib", "There", "f"}, options, message),
              solve::OptionsOutcome::Run);
    ASSERT_TRUE(options.keyed.has_value());
    // Both values are given in another case than they are kept in: k3 is read as K3, and There is
    // stored in capitals.
    EXPECT_EQ(*options.keyed, solver::KeyedKind::K3);
    EXPECT_EQ(options.crib, "THERE");
}

} // namespace
