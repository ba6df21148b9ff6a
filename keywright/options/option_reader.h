// The command line of keywright's faces, read one argument at a time, the same way for every
// face: an option as --name or -x, its value either after '=' (--name=value) or as the next
// argument (--name value), "--" ending the options, and "-" alone an operand (standard input).
// Each face names its options; what an option means, and what it says of a bad value, is the
// face's own.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace options {

// An option a face knows, and whether it takes a value.
struct KnownOption {
    std::string_view name; // with its dashes: "--time-limit", "-h"
    bool takesValue = false;
};

struct Argument {
    enum class Kind {
        Option,       // name is a known option; value holds its value when it takes one
        Operand,      // name is an operand (a file)
        Unknown,      // name is no option the face knows
        TakesNoValue, // name is a known option given a value (--fresh=yes)
    };
    Kind kind = Kind::Operand;
    std::string name;
    // The value of an option that takes one; empty when the command line ends before it.
    std::optional<std::string> value;
};

// The one line that says what is wrong with an Unknown or a TakesNoValue argument.
std::string problemText(const Argument& argument);

class OptionReader {
  public:
    OptionReader(std::vector<std::string> args, std::span<const KnownOption> known);

    // The next argument, nullopt after the last one.
    std::optional<Argument> next();

  private:
    const KnownOption* find(std::string_view name) const;

    std::vector<std::string> args_;
    std::span<const KnownOption> known_;
    std::size_t at_ = 0;
    bool optionsEnded_ = false;
};

} // namespace options
