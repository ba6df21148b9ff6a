/*
 * Runs one solve from arguments to exit status. The options are parsed first, then the text is
 * read, and both go into a request for solveAsAsked(), whose result reportSolve() turns into
 * readings, notes and a status. Readings go to standard output and everything else that is
 * reported goes to standard error, so a pipe receives the readings alone. Each step that fails
 * reports its line and returns 1 before the next one starts.
 */
#include "keywright/solve/solve_command.h"

#include "keywright/solve/hinted_solve.h"
#include "keywright/solve/keyword_lines.h"
#include "keywright/solve/read_cipher_file.h"
#include "keywright/solve/solve_options.h"
#include "keywright/solve/solve_report.h"
#include "platform/shown_name.h"
#include "solver/solve.h"

#include <cstdio>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace solve {

namespace {

constexpr const char* usage =
    "Usage: keywright solve [OPTIONS] FILE\n"
    "Solves the simple-substitution cryptogram in FILE (- for standard input) and prints\n"
    "its decipherment and its key (the plain letter of cipher letters A to Z, '.' for a\n"
    "letter not in the text).\n"
    "\n"
    "For a text without word divisions, a line words: after the key gives the reading\n"
    "split into words. Where the reading may be wrong, a line unsure: names each\n"
    "doubtful cipher letter, the letter given and its alternative: K=k (or v: lively).\n"
    "\n"
    "  --key PAIRS       fix letters, cipher=plain pairs such as A=e,QX=th\n"
    "  --seed N          repeatable runs: the same seed gives the same output\n"
    "  --time-limit MS   stop the search after MS milliseconds, 1 to 3600000\n"
    "                    (default 2000)\n"
    "  --undivided       the text has no word divisions (found by itself otherwise)\n"
    "  --top N           print the N best distinct readings (1 to 1000), each with its\n"
    "                    score\n"
    "  --threads N       search on N threads, 0 to 1024 (default 0: every core)\n"
    "  --keyed KIND      search only keys of a keyed alphabet, K1, K2, K3 or K4 (a\n"
    "                    short text can be solved so); a key that fits one is always\n"
    "                    named on a keyword: line after the key line\n"
    "  --crib WORD       the plain text holds WORD: tried at every place it fits\n"
    "  --help            show this help\n"
    "  --version         show the version\n"
    "\n"
    "Exit status: 0 when a reading is printed, 1 for bad input or options, 2 when the\n"
    "time limit ended the search before it reached any reading.\n";

// One line on standard error; names and option values in it cannot drive a terminal.
void report(const std::string& line) {
    // Standard error is tested by itself, since it may be a terminal while standard output goes to
    // a file, or the other way round.
    const std::string shown = platform::shownName(line, ::isatty(STDERR_FILENO) == 1);
    std::fprintf(stderr, "keywright solve: %s\n", shown.c_str());
}

} // namespace

int runSolveCommand(int argc, char** argv) {
    // Skips argv[0], the command's own name, so argc must be at least 1.
    std::vector<std::string> args(argv + 1, argv + argc);
    SolveOptions options;
    std::string message;
    switch (parseSolveOptions(args, options, message)) {
    case OptionsOutcome::Help:
        // Help that was asked for is output and not an error, so it goes to standard output with
        // status 0.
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
    // Messages say "standard input" where the option holds "-". The reader still gets the option
    // itself, because it tests for the dash.
    const std::string shownName = options.file == "-" ? "standard input" : options.file;
    if (!readCipherFile(options.file, text, reason)) {
        report("cannot read " + shownName + ": " + reason);
        return 1;
    }

    solver::Request request;
    request.text = text;
    request.fixed = options.fixed;
    // Auto leaves it to the solver to judge whether the text has word divisions; the option
    // settles the matter without that test.
    request.division = options.undivided ? solver::Division::Undivided : solver::Division::Auto;
    // Without --seed each run draws a fresh number, so two runs on the same text may differ. The
    // test is on seedGiven because 0 is a seed that a user may ask for.
    request.seed = options.seedGiven ? options.seed : std::random_device{}();
    request.timeLimitMs = options.timeLimitMs;
    request.threads = options.threads;
    // A count that is not positive asks for one reading.
    request.top = options.top > 0 ? options.top : 1;
    const HintedSolve hinted = solveAsAsked(request, options);
    // Here no search ran, so there is no result to report.
    if (hinted.outcome == HintedOutcome::CribFitsNone) {
        report("the crib " + options.crib + " fits no place of " + shownName);
        return 1;
    }
    const solver::Result& result = hinted.result;

    const SolveReport solved = reportSolve(text, shownName, options, result);
    // The notes are written before the readings and do not change the status, which reportSolve()
    // has already chosen.
    for (const std::string& note : solved.notes) {
        report(note);
    }
    // Every byte of the text is printed (a NUL among them); on a terminal its control
    // characters are shown as '?' so that the text cannot drive the terminal.
    const std::string shown = platform::shownText(solved.readings, platform::outputIsTerminal());
    // The length is passed because a NUL in the text would end a string function's output early.
    std::fwrite(shown.data(), 1, shown.size(), stdout);
    // Buffered output may fail only when it is flushed, as on a full disk. Flushing here lets that
    // failure replace the solve's status with 1.
    if (std::fflush(stdout) != 0) {
        return 1;
    }
    return solved.status;
}

} // namespace solve
