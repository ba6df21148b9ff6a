#include "keywright/solve/solve_command.h"

#include "keywright/solve/read_cipher_file.h"
#include "keywright/solve/solve_options.h"
#include "platform/shown_name.h"
#include "solver/doubtful_letters.h"
#include "solver/solve.h"

#include <cstdio>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace keywright {

namespace {

constexpr const char* usage =
    "Usage: keywright solve [OPTIONS] FILE\n"
    "Solves the simple-substitution cryptogram in FILE (- for standard input) and prints\n"
    "its decipherment and its key (the plain letter of cipher letters A to Z, '.' for a\n"
    "letter not in the text).\n"
    "\n"
    "  --key PAIRS       fix letters, cipher=plain pairs such as A=e,QX=th\n"
    "  --seed N          repeatable runs: the same seed gives the same output\n"
    "  --time-limit MS   stop the search after MS milliseconds (default 2000)\n"
    "  --undivided       the text has no word divisions (found by itself otherwise)\n"
    "  --top N           print the N best distinct readings, each with its score\n"
    "  --threads N       search on N threads (default 0: every core)\n"
    "  --help            show this help\n"
    "  --version         show the version\n";

// One line on standard error; names and option values in it cannot drive a terminal.
void report(const std::string& line) {
    const std::string shown = platform::shownName(line, ::isatty(STDERR_FILENO) == 1);
    std::fprintf(stderr, "keywright solve: %s\n", shown.c_str());
}

std::string keyLine(const std::array<char, 26>& key) {
    std::string line = "key: ";
    for (const char plain : key) {
        line += plain == 0 ? '.' : plain;
    }
    return line;
}

std::string dropReason(const solver::DroppedPair& pair, const std::array<char, 26>& fixed) {
    switch (pair.reason) {
    case solver::DropReason::NotInText:
        return std::string(1, pair.cipher) + " is not in the text";
    case solver::DropReason::NotALetter:
        return "the plain letter is not a letter";
    case solver::DropReason::PlainTaken:
        for (std::size_t c = 0; c < 26; ++c) {
            if (fixed[c] == pair.plain && static_cast<char>('A' + c) != pair.cipher) {
                return std::string(1, pair.plain) + " is already fixed for " +
                       static_cast<char>('A' + c);
            }
        }
        return std::string(1, pair.plain) + " is already fixed for another letter";
    }
    return "";
}

// unsure: the reading's doubtful letters as a line says them, or empty for none.
void printReading(const std::string& text, const solver::Reading& reading, bool withScore,
                  const std::string& unsure) {
    std::string plain = solver::decipher(text, reading.key);
    if (!plain.empty() && plain.back() != '\n') {
        plain += '\n';
    }
    // Every byte of the text is printed (a NUL among them); on a terminal its control
    // characters are shown as '?' so that the text cannot drive the terminal.
    const std::string shown = platform::shownText(plain, platform::outputIsTerminal());
    std::fwrite(shown.data(), 1, shown.size(), stdout);
    std::printf("%s\n", keyLine(reading.key).c_str());
    if (!unsure.empty()) {
        std::printf("unsure: %s\n", unsure.c_str());
    }
    if (withScore) {
        std::printf("score: %.1f\n", reading.score);
    }
}

} // namespace

int runSolveCommand(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    SolveOptions options;
    std::string message;
    switch (parseSolveOptions(args, options, message)) {
    case OptionsOutcome::Help:
        std::fputs(usage, stdout);
        return 0;
    case OptionsOutcome::Version:
        std::printf("keywright solve %s\n", KEYWRIGHT_VERSION);
        return 0;
    case OptionsOutcome::Error:
        report(message + " (see keywright solve --help)");
        return 1;
    case OptionsOutcome::Run:
        break;
    }

    std::string text;
    std::string reason;
    const std::string shownName = options.file == "-" ? "standard input" : options.file;
    if (!readCipherFile(options.file, text, reason)) {
        report("cannot read " + shownName + ": " + reason);
        return 1;
    }

    solver::Request request;
    request.text = text;
    request.fixed = options.fixed;
    request.division = options.undivided ? solver::Division::Undivided : solver::Division::Auto;
    request.seed = options.seedGiven ? options.seed : std::random_device{}();
    request.timeLimitMs = options.timeLimitMs;
    request.threads = options.threads;
    request.top = options.top > 0 ? options.top : 1;
    const solver::Result result = solver::solve(request);

    if (result.outcome == solver::Outcome::NoLetters) {
        report(shownName + " holds no letters to solve");
        return 1;
    }
    for (const RepeatedPair& pair : options.repeated) {
        report(std::string("dropped ") + pair.cipher + "=" + pair.plain + ": " + pair.cipher +
               " is already fixed to " + pair.earlier);
    }
    for (const solver::DroppedPair& pair : result.dropped) {
        report(std::string("dropped ") + pair.cipher + "=" + pair.plain + ": " +
               dropReason(pair, options.fixed));
    }
    if (result.outcome == solver::Outcome::TimeUp) {
        report("the time limit ended the search; a longer one may find a better reading");
    }
    for (std::size_t i = 0; i < result.readings.size(); ++i) {
        if (i > 0) {
            std::fputs("\n", stdout);
        }
        // The best reading says where it may be wrong; the others are its alternatives.
        const std::string unsure =
            i == 0 ? solver::doubtsText(solver::doubtfulLetters(text, result.readings[i].key,
                                                                options.fixed, result.undivided))
                   : "";
        printReading(text, result.readings[i], options.top > 0, unsure);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace keywright
