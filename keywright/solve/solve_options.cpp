#include "keywright/solve/solve_options.h"

#include "solver/letters.h"

#include <charconv>

namespace keywright {

namespace {

template <typename Number>
bool parseNumber(const std::string& text, Number lowest, Number highest, Number& value) {
    Number parsed{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    if (text.empty() || error != std::errc() || stop != end || parsed < lowest ||
        parsed > highest) {
        return false;
    }
    value = parsed;
    return true;
}

std::string pairText(std::size_t cipher, char plain) {
    return std::string(1, static_cast<char>('A' + cipher)) + "=" + plain;
}

// Fixes cipher letter c to plain letter p unless a pair given before says otherwise.
bool fixPair(std::size_t c, char p, std::array<char, 26>& fixed, std::string& message) {
    if (fixed[c] == p) {
        return true;
    }
    if (fixed[c] != 0) {
        message = pairText(c, fixed[c]) + " and " + pairText(c, p) + " give " +
                  static_cast<char>('A' + c) + " two plain letters";
        return false;
    }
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

bool parsePair(const std::string& pair, std::array<char, 26>& fixed, std::string& message) {
    const std::size_t equals = pair.find('=');
    if (equals == std::string::npos || pair.find('=', equals + 1) != std::string::npos) {
        message = "'" + pair + "' is not cipher=plain";
        return false;
    }
    const std::string cipher = pair.substr(0, equals);
    const std::string plain = pair.substr(equals + 1);
    if (cipher.empty() || cipher.size() != plain.size()) {
        message = "'" + pair + "' needs as many plain letters as cipher letters";
        return false;
    }
    for (std::size_t i = 0; i < cipher.size(); ++i) {
        if (solver::letterIndex(cipher[i]) < 0 || solver::letterIndex(plain[i]) < 0) {
            message = "'" + pair + "' holds something other than letters";
            return false;
        }
    }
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
    if (value.empty()) {
        return false;
    }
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

bool parseKeyPairs(const std::string& value, std::array<char, 26>& fixed, std::string& message) {
    if (value.empty()) {
        message = "the key is empty";
        return false;
    }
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

OptionsOutcome parseSolveOptions(const std::vector<std::string>& args, SolveOptions& options,
                                 std::string& message) {
    bool haveFile = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool hasValue = false;
        if (arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos) {
            value = arg.substr(arg.find('=') + 1);
            arg = arg.substr(0, arg.find('='));
            hasValue = true;
        }
        const bool takesValue = arg == "--key" || arg == "--seed" || arg == "--time-limit" ||
                                arg == "--top" || arg == "--threads" || arg == "--keyed" ||
                                arg == "--crib";
        if (takesValue && !hasValue) {
            if (i + 1 >= args.size()) {
                message = "option " + arg + " needs a value";
                return OptionsOutcome::Error;
            }
            value = args[++i];
        } else if (!takesValue && hasValue) {
            message = "option " + arg + " takes no value";
            return OptionsOutcome::Error;
        }
        if (arg == "--help" || arg == "-h") {
            return OptionsOutcome::Help;
        } else if (arg == "--version") {
            return OptionsOutcome::Version;
        } else if (arg == "--undivided") {
            options.undivided = true;
        } else if (arg == "--key") {
            std::string reason;
            if (!parseKeyPairs(value, options.fixed, reason)) {
                message = "bad --key '" + value + "': " + reason;
                return OptionsOutcome::Error;
            }
        } else if (arg == "--seed") {
            if (!parseNumber<std::uint64_t>(value, 0, UINT64_MAX, options.seed)) {
                message = "bad --seed '" + value + "': give a whole number";
                return OptionsOutcome::Error;
            }
            options.seedGiven = true;
        } else if (arg == "--time-limit") {
            if (!parseNumber(value, 1, longestTimeLimitMs, options.timeLimitMs)) {
                message = "bad --time-limit '" + value + "': give milliseconds, 1 to " +
                          std::to_string(longestTimeLimitMs);
                return OptionsOutcome::Error;
            }
        } else if (arg == "--top") {
            if (!parseNumber(value, 1, mostReadings, options.top)) {
                message = "bad --top '" + value + "': give a number from 1 to " +
                          std::to_string(mostReadings);
                return OptionsOutcome::Error;
            }
        } else if (arg == "--threads") {
            if (!parseNumber(value, 0, mostThreads, options.threads)) {
                message = "bad --threads '" + value + "': give a number from 0 (every core) to " +
                          std::to_string(mostThreads);
                return OptionsOutcome::Error;
            }
        } else if (arg == "--keyed") {
            options.keyed = solver::keyedKindNamed(value);
            if (!options.keyed) {
                message = "bad --keyed '" + value + "': give K1, K2, K3 or K4";
                return OptionsOutcome::Error;
            }
        } else if (arg == "--crib") {
            if (!parseCrib(value, options.crib)) {
                message = "bad --crib '" + value + "': give one word of letters";
                return OptionsOutcome::Error;
            }
        } else if (arg != "-" && arg.size() > 1 && arg[0] == '-') {
            message = "unknown option " + arg;
            return OptionsOutcome::Error;
        } else if (haveFile) {
            message = "one cipher file only (" + options.file + " and " + arg + " given)";
            return OptionsOutcome::Error;
        } else {
            options.file = arg;
            haveFile = true;
        }
    }
    if (!haveFile) {
        message = "no cipher file given (keywright solve FILE, or - for standard input)";
        return OptionsOutcome::Error;
    }
    return OptionsOutcome::Run;
}

} // namespace keywright
