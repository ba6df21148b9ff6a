/*
 * Turns a command line into options, operands and problems in one forward pass. A position and a
 * flag kept in the reader carry over between calls, so each argument is consumed once and the
 * order of calls is the order of the line. A bad option comes back as a kind of argument, which
 * leaves reading able to go on.
 */
#include "keywright/options/option_reader.h"

#include <utility>

namespace options {

std::string problemText(const Argument& argument) {
    switch (argument.kind) {
    case Argument::Kind::Unknown:
        return "unknown option " + argument.name;
    case Argument::Kind::TakesNoValue:
        return "option " + argument.name + " takes no value";
    case Argument::Kind::Option:
    case Argument::Kind::Operand:
        break;
    }
    return {};
}

// The table of known options is only viewed, so it must outlive the reader; the arguments are
// owned.
OptionReader::OptionReader(std::vector<std::string> args, std::span<const KnownOption> known)
    : args_(std::move(args)), known_(known) {}

const KnownOption* OptionReader::find(std::string_view name) const {
    for (const KnownOption& option : known_) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

std::optional<Argument> OptionReader::next() {
    // Only the first "--" is swallowed; a later one is an operand.
    if (at_ < args_.size() && !optionsEnded_ && args_[at_] == "--") {
        optionsEnded_ = true;
        ++at_;
    }
    if (at_ >= args_.size()) {
        return std::nullopt;
    }
    Argument argument;
    argument.name = args_[at_++];
    if (optionsEnded_ || argument.name.size() < 2 || argument.name[0] != '-') {
        return argument;
    }
    std::optional<std::string> attached;
    const std::size_t equals = argument.name.find('=');
    // The first '=' splits, so --name=a=b has the value "a=b"; -x=1 is looked up whole.
    if (argument.name.starts_with("--") && equals != std::string::npos) {
        attached = argument.name.substr(equals + 1);
        argument.name.resize(equals);
    }
    const KnownOption* option = find(argument.name);
    if (option == nullptr) {
        argument.kind = Argument::Kind::Unknown;
    } else if (!option->takesValue) {
        argument.kind = attached ? Argument::Kind::TakesNoValue : Argument::Kind::Option;
    } else {
        argument.kind = Argument::Kind::Option;
        if (attached) {
            argument.value = std::move(attached);
        } else if (at_ < args_.size()) {
            // The next argument is taken whatever it looks like, even "--", which then does not
            // end the options.
            argument.value = args_[at_++];
        }
    }
    return argument;
}

} // namespace options
