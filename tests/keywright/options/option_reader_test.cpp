// The command line as every face of keywright reads it: --name=value and --name value alike,
// "--" ending the options, "-" an operand, unknown options and values given to options that
// take none told apart, a value the command line ends before.
#include "keywright/options/option_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr options::KnownOption known[] = {
    {"--fresh", false}, {"-h", false}, {"--words", true}, {"--time", true}};

// Each argument read, as "O name=value" (an option with its value), "O name" (an option
// without one), "P name" (an operand), "U name" (unknown) or "N name" (takes no value).
std::string readAll(std::vector<std::string> args) {
    options::OptionReader reader(std::move(args), known);
    std::string read;
    while (const auto argument = reader.next()) {
        using Kind = options::Argument::Kind;
        const char kind = argument->kind == Kind::Option    ? 'O'
                          : argument->kind == Kind::Operand ? 'P'
                          : argument->kind == Kind::Unknown ? 'U'
                                                            : 'N';
        read += read.empty() ? "" : " | ";
        read += kind;
        read += ' ';
        read += argument->name;
        if (argument->value) {
            read += '=';
            read += *argument->value;
        }
    }
    return read;
}

struct ReaderCase {
    std::vector<std::string> args;
    const char* read;
};

class Reader : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(Reader, ReadsTheArgumentsInOrder) {
    EXPECT_EQ(readAll(GetParam().args), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, Reader,
    ::testing::Values(
        ReaderCase{{}, ""}, ReaderCase{{"--words", "large", "f.txt"}, "O --words=large | P f.txt"},
        ReaderCase{{"--words=large", "f.txt"}, "O --words=large | P f.txt"},
        // The value after '=' may be empty or hold '=' itself.
        ReaderCase{{"--words=", "--time=a=b"}, "O --words= | O --time=a=b"},
        // The next argument is the value, whatever it looks like.
        ReaderCase{{"--words", "--fresh", "--time", "--"}, "O --words=--fresh | O --time=--"},
        ReaderCase{{"--fresh", "-h", "-"}, "O --fresh | O -h | P -"},
        // After "--" everything is an operand, a second "--" among them.
        ReaderCase{{"a", "--", "--fresh", "--", "-x"}, "P a | P --fresh | P -- | P -x"},
        ReaderCase{{"--colour", "-x", "--colour=red"}, "U --colour | U -x | U --colour"},
        ReaderCase{{"--fresh=yes", "-h=1"}, "N --fresh | U -h=1"},
        // A value the command line ends before.
        ReaderCase{{"f.txt", "--time"}, "P f.txt | O --time"}));

TEST(ReaderProblems, SayWhatIsWrong) {
    options::OptionReader reader({"--colour=red", "--fresh=yes"}, known);
    EXPECT_EQ(options::problemText(*reader.next()), "unknown option --colour");
    EXPECT_EQ(options::problemText(*reader.next()), "option --fresh takes no value");
    EXPECT_FALSE(reader.next());
}

} // namespace
