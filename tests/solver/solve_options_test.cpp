// The options of keywright solve: the --key pairs, numbers in range, unknown options.
#include "keywright/solve/solve_options.h"

#include <gtest/gtest.h>

namespace {

// One value of --key and what parsing it gives; fixed is not compared when ok is false.
struct KeyCase {
    const char* value;
    bool ok;
    const char* fixed; // 26 characters, '.' for free, when ok
};

class KeyPairs : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyPairs, AreReadOrRefused) {
    std::array<char, 26> fixed{};
    std::vector<keywright::RepeatedPair> repeated;
    std::string message;
    // Stops the test on a wrong verdict, so the checks below can rely on ok to tell which outputs
    // to look at.
    ASSERT_EQ(keywright::parseKeyPairs(GetParam().value, fixed, repeated, message), GetParam().ok)
        << message;
    if (GetParam().ok) {
        std::string text;
        for (const char c : fixed) {
            // A 0 entry is a cipher letter that no pair fixed.
            text += c == 0 ? '.' : c;
        }
        EXPECT_EQ(text, GetParam().fixed);
    } else {
        // A refusal has to come with a reason, though its wording is left open.
        EXPECT_FALSE(message.empty());
    }
}

// Commas part the groups, and within a group letters pair by position: QX=th sets entry 16 (Q) to
// t and entry 23 (X) to h. Either case is taken on both sides. Refused are an empty value or
// group, a missing or second equals sign, an empty side, sides of unequal length and anything but
// letters.
INSTANTIATE_TEST_SUITE_P(Values, KeyPairs,
                         ::testing::Values(KeyCase{"A=e,QX=th", true, "e...............t......h.."},
                                           KeyCase{"a=E", true, "e........................."},
                                           KeyCase{"", false, ""}, KeyCase{"A", false, ""},
                                           KeyCase{"A=", false, ""}, KeyCase{"=e", false, ""},
                                           KeyCase{"AB=e", false, ""}, KeyCase{"A=e=f", false, ""},
                                           KeyCase{"A=e,", false, ""}, KeyCase{"1=e", false, ""},
                                           KeyCase{"A=.", false, ""}));

// A repeat doesn't make the parse fail. BA=te gives A its e again, which is not reported; A=t
// disagrees with that e, so it alone lands in repeated, with the letter kept as earlier.
TEST(KeyPairs, ACipherLetterGivenTwiceKeepsItsFirstPlainLetter) {
    std::array<char, 26> fixed{};
    std::vector<keywright::RepeatedPair> repeated;
    std::string message;
    ASSERT_TRUE(keywright::parseKeyPairs("A=e,BA=te,A=t", fixed, repeated, message));
    EXPECT_EQ(fixed[0], 'e');
    EXPECT_EQ(fixed[1], 't');
    ASSERT_EQ(repeated.size(), 1u);
    EXPECT_EQ(repeated[0].cipher, 'A');
    EXPECT_EQ(repeated[0].plain, 't');
    EXPECT_EQ(repeated[0].earlier, 'e');
}

struct ArgsCase {
    std::vector<std::string> args;
    keywright::OptionsOutcome outcome;
};

class Arguments : public ::testing::TestWithParam<ArgsCase> {};

// Looks at the outcome alone; the values stored in options are checked for two of them in the last
// test.
TEST_P(Arguments, GiveTheirOutcome) {
    keywright::SolveOptions options;
    std::string message;
    EXPECT_EQ(keywright::parseSolveOptions(GetParam().args, options, message), GetParam().outcome)
        << message;
}

using keywright::OptionsOutcome;
// A value may follow its option as the next argument or after an equals sign, while --undivided
// takes none. A run needs exactly one input, and "-" counts as one; --version does without. An
// option at the end with its value missing is an error, and so is a crib that is empty or has a
// space in it.
INSTANTIATE_TEST_SUITE_P(
    Lists, Arguments,
    ::testing::Values(ArgsCase{{"f.txt"}, OptionsOutcome::Run},
                      ArgsCase{{"-"}, OptionsOutcome::Run},
                      ArgsCase{{"--seed", "5", "--time-limit=300", "--top", "3", "--threads", "1",
                                "--undivided", "--key", "A=e", "f"},
                               OptionsOutcome::Run},
                      ArgsCase{{"--help", "f"}, OptionsOutcome::Help},
                      ArgsCase{{"--version"}, OptionsOutcome::Version},
                      ArgsCase{{}, OptionsOutcome::Error},
                      ArgsCase{{"a", "b"}, OptionsOutcome::Error},
                      ArgsCase{{"--frobnicate", "f"}, OptionsOutcome::Error},
                      ArgsCase{{"--seed", "x", "f"}, OptionsOutcome::Error},
                      ArgsCase{{"--seed", "-1", "f"}, OptionsOutcome::Error},
                      ArgsCase{{"--time-limit", "0", "f"}, OptionsOutcome::Error},
                      ArgsCase{{"--top", "0", "f"}, OptionsOutcome::Error},
                      ArgsCase{{"--threads", "-2", "f"}, OptionsOutcome::Error},
                      ArgsCase{{"f", "--seed"}, OptionsOutcome::Error},
                      ArgsCase{{"--undivided=yes", "f"}, OptionsOutcome::Error},
                      ArgsCase{{"--keyed", "K4", "--crib", "there", "f"}, OptionsOutcome::Run},
                      ArgsCase{{"--keyed", "K0", "f"}, OptionsOutcome::Error},
                      ArgsCase{{"--keyed", "K12", "f"}, OptionsOutcome::Error},
                      ArgsCase{{"--crib=", "f"}, OptionsOutcome::Error},
                      ArgsCase{{"--crib", "two words", "f"}, OptionsOutcome::Error}));

TEST(Arguments, KeyedKindAndCribAreKept) {
    keywright::SolveOptions options;
    std::string message;
    ASSERT_EQ(
        keywright::parseSolveOptions({"--keyed=k3", "--crib", "There", "f"}, options, message),
        keywright::OptionsOutcome::Run);
    // Has to hold before the dereference below, which is undefined on an empty optional.
    ASSERT_TRUE(options.keyed.has_value());
    EXPECT_EQ(*options.keyed, solver::KeyedKind::K3);
    // The crib is stored in capitals however it was typed, and the kind is likewise read from a
    // small k.
    EXPECT_EQ(options.crib, "THERE");
}

} // namespace
