/*
 * Turns the argument list into SolveOptions, or into a message for the first thing wrong with it.
 * parseSolveOptions() walks the arguments in order, handles the file name, help and version
 * itself, and gives the remaining options to takeOption(). Key pairs pass from parseKeyPairs()
 * through parsePair() to fixPair(), which keeps the fixed letters one to one. The options are
 * filled in as the walk goes on, so after an error they may hold part of the command line and
 * should not be used.
 */
#include "keywright/solve/solve_options.h"

#include "keywright/options/number_value.h"
#include "keywright/options/option_reader.h"
#include "solver/letters.h"

#include <optional>

namespace solve {

namespace {

// Cipher letters are shown in upper case and plain ones as given: 0 and 'e' make "A=e".
std::string pairText(std::size_t cipher, char plain) {
    return std::string(1, static_cast<char>('A' + cipher)) + "=" + plain;
}

// Fixes cipher letter c to plain letter p unless a pair given before says otherwise.
bool fixPair(std::size_t c, char p, std::array<char, model::alphabetSize>& fixed,
             std::string& message) {
    // Giving the same pair twice is harmless, as in A=e,A=e.
    if (fixed[c] == p) {
        return true;
    }
    // 0 marks a cipher letter that is still free. A=e followed by A=t stops here.
    if (fixed[c] != 0) {
        message = pairText(c, fixed[c]) + " and " + pairText(c, p) + " give " +
                  static_cast<char>('A' + c) + " two plain letters";
        return false;
    }
    // A plain letter may belong to one cipher letter only, so B=e after A=e is refused. The
    // message names the earlier pair first.
    for (std::size_t other = 0; other < fixed.size(); ++other) {
        if (fixed[other] == p) {
            message = pairText(other, p) + " and " + pairText(c, p) + " give " + p +
                      " to two cipher letters";
            return false;
        }
    }
    fixed[c] = p;
    return true;
}

bool parsePair(const std::string& pair, std::array<char, model::alphabetSize>& fixed,
               std::string& message) {
    const std::size_t equals = pair.find('=');
    // Exactly one equals sign is allowed: both "Ae" and "A=e=t" are refused.
    if (equals == std::string::npos || pair.find('=', equals + 1) != std::string::npos) {
        message = "'" + pair + "' is not cipher=plain";
        return false;
    }
    const std::string cipher = pair.substr(0, equals);
    const std::string plain = pair.substr(equals + 1);
    // The letters are matched by position, so the sides must be equally long. This also catches an
    // empty plain side, as in "A=".
    if (cipher.empty() || cipher.size() != plain.size()) {
        message = "'" + pair + "' needs as many plain letters as cipher letters";
        return false;
    }
    // Every letter is checked before the first is fixed, so a pair with a stray character changes
    // nothing. It also means the indexes below cannot be negative.
    for (std::size_t i = 0; i < cipher.size(); ++i) {
        if (solver::letterIndex(cipher[i]) < 0 || solver::letterIndex(plain[i]) < 0) {
            message = "'" + pair + "' holds something other than letters";
            return false;
        }
    }
    // QX=th fixes Q to t and then X to h. Either case is taken on both sides, since only the
    // letter's index is used. A conflict at a later letter leaves the earlier ones fixed.
    for (std::size_t i = 0; i < cipher.size(); ++i) {
        const auto c = static_cast<std::size_t>(solver::letterIndex(cipher[i]));
        const char p = static_cast<char>('a' + solver::letterIndex(plain[i]));
        if (!fixPair(c, p, fixed, message)) {
            return false;
        }
    }
    return true;
}

// A crib: one word of letters (either case), kept in upper case.
bool parseCrib(const std::string& value, std::string& crib) {
    // An empty crib has to be refused here, because solveAsAsked() reads an empty one as no crib
    // at all.
    if (value.empty()) {
        return false;
    }
    // Starting afresh makes a second --crib replace the first instead of adding to it.
    crib.clear();
    for (const char c : value) {
        if (solver::letterIndex(c) < 0) {
            return false;
        }
        crib += static_cast<char>('A' + solver::letterIndex(c));
    }
    return true;
}

} // namespace

// Adds the pairs to what fixed already holds and does not clear it, so letters from an earlier
// call still count when conflicts are looked for.
bool parseKeyPairs(const std::string& value, std::array<char, model::alphabetSize>& fixed,
                   std::string& message) {
    if (value.empty()) {
        message = "the key is empty";
        return false;
    }
    // For "A=e,QX=th" the first comma is at 3, so the first pair is the 3 characters from 0 and
    // the next starts at 4. No comma follows, and the rest of the value is the last pair. A comma
    // at the end leaves an empty pair, which parsePair() refuses.
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = value.find(',', start);
        const std::string pair =
            value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!parsePair(pair, fixed, message)) {
            return false;
        }
        if (comma == std::string::npos) {
            return true;
        }
        start = comma + 1;
    }
}

namespace {

// The flag says whether the option takes a value. A name added here also needs a branch in
// takeOption(), which accepts a name it does not know without doing anything.
constexpr options::KnownOption knownOptions[] = {
    {"--help", false},   {"-h", false},     {"--version", false},   {"--undivided", false},
    {"--key", true},     {"--seed", true},  {"--time-limit", true}, {"--top", true},
    {"--threads", true}, {"--keyed", true}, {"--crib", true},
};

// Takes one known option with its value; false, with message set, for a bad value.
bool takeOption(const std::string& name, const std::string& value, SolveOptions& options,
                std::string& message) {
    if (name == "--undivided") {
        options.undivided = true;
    } else if (name == "--key") {
        std::string reason;
        // Several --key options add up, and a pair in one may conflict with a pair in another.
        if (!parseKeyPairs(value, options.fixed, reason)) {
            message = "bad --key '" + value + "': " + reason;
            return false;
        }
    } else if (name == "--seed") {
        if (!options::parseNumber<std::uint64_t>(value, 0, UINT64_MAX, options.seed)) {
            message = "bad --seed '" + value + "': give a whole number";
            return false;
        }
        // Recorded apart from the number, since the whole range from 0 up is open to seeds and
        // none is left to mean "not given".
        options.seedGiven = true;
    } else if (name == "--time-limit") {
        if (!options::parseNumber(value, 1, longestTimeLimitMs, options.timeLimitMs)) {
            message = "bad --time-limit '" + value + "': give milliseconds, 1 to " +
                      std::to_string(longestTimeLimitMs);
            return false;
        }
    } else if (name == "--top") {
        if (!options::parseNumber(value, 1, mostReadings, options.top)) {
            message = "bad --top '" + value + "': give a number from 1 to " +
                      std::to_string(mostReadings);
            return false;
        }
    } else if (name == "--threads") {
        if (!options::parseNumber(value, 0, mostThreads, options.threads)) {
            message = "bad --threads '" + value + "': give a number from 0 (every core) to " +
                      std::to_string(mostThreads);
            return false;
        }
    } else if (name == "--keyed") {
        // An unknown name leaves the option empty, which would mean a free search, so it has to
        // end in an error.
        options.keyed = solver::keyedKindNamed(value);
        if (!options.keyed) {
            message = "bad --keyed '" + value + "': give K1, K2, K3 or K4";
            return false;
        }
    } else if (name == "--crib") {
        if (!parseCrib(value, options.crib)) {
            message = "bad --crib '" + value + "': give one word of letters";
            return false;
        }
    }
    return true;
}

} // namespace

OptionsOutcome parseSolveOptions(const std::vector<std::string>& args, SolveOptions& options,
                                 std::string& message) {
    bool haveFile = false;
    options::OptionReader reader(args, knownOptions);
    while (const std::optional<options::Argument> argument = reader.next()) {
        const std::string& name = argument->name;
        switch (argument->kind) {
        case options::Argument::Kind::Unknown:
        case options::Argument::Kind::TakesNoValue:
            message = options::problemText(*argument);
            return OptionsOutcome::Error;
        case options::Argument::Kind::Operand:
            // The first operand is the file; a second is refused so that neither is silently
            // passed over.
            if (haveFile) {
                message = "one cipher file only (" + options.file + " and " + name + " given)";
                return OptionsOutcome::Error;
            }
            options.file = name;
            haveFile = true;
            // Goes on to the next argument, while the break below only leaves the switch and lets
            // the option be handled.
            continue;
        case options::Argument::Kind::Option:
            break;
        }
        // Help and version end the walk at once, so later arguments are not looked at, but a
        // mistake before them is still reported.
        if (name == "--help" || name == "-h") {
            return OptionsOutcome::Help;
        }
        if (name == "--version") {
            return OptionsOutcome::Version;
        }
        const bool takesValue = name != "--undivided";
        if (takesValue && !argument->value) {
            message = "option " + name + " needs a value";
            return OptionsOutcome::Error;
        }
        // Only --undivided gets here without a value, and takeOption() does not read the value for
        // it.
        if (!takeOption(name, argument->value.value_or(""), options, message)) {
            return OptionsOutcome::Error;
        }
    }
    // Checked after the walk, because the file may stand before, between or after the options.
    if (!haveFile) {
        message = "no cipher file given (keywright solve FILE, or - for standard input)";
        return OptionsOutcome::Error;
    }
    return OptionsOutcome::Run;
}

} // namespace solve
