#include "keywright/tui/run_workbench.h"

#include "keywright/options/number_value.h"
#include "keywright/options/option_reader.h"
#include "keywright/options/solve_time.h"
#include "keywright/session/session_file.h"
#include "keywright/session/session_saver.h"
#include "keywright/tui/candidate_list.h"
#include "keywright/tui/cell_looks.h"
#include "keywright/tui/commands.h"
#include "keywright/tui/ending_signals.h"
#include "keywright/tui/kept_session.h"
#include "keywright/tui/keyed_key.h"
#include "keywright/tui/list_job.h"
#include "keywright/tui/solver_job.h"
#include "keywright/tui/views.h"
#include "keywright/tui/word_lists.h"
#include "platform/shown_name.h"
#include "platform/terminal.h"
#include "platform/wake_pipe.h"
#include "platform/whole_file.h"
#include "platform/window_terminal.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>
#include <wchar.h>

namespace tui {
namespace {

constexpr const char* usageText =
    "Usage: keywright [--fresh] [--solve-time MS] [--words SET] FILE\n"
    "       keywright solve [OPTIONS] FILE\n"
    "       keywright serve [--port N] [--solve-time MS] [DIR]\n"
    "Solve the simple-substitution cryptogram in FILE by hand, in a full-window workbench.\n"
    "The key of each text is kept between runs; --fresh starts with an empty key.\n"
    "Press ? in the workbench for its keys; see keywright solve --help for the solver's,\n"
    "and keywright serve --help for the workbench in a web browser.\n"
    "  --fresh          start with an empty key; Ctrl-Z brings the kept one back\n"
    "  --solve-time MS  how long a hint or a solve may search (default 2000)\n"
    "  --words SET      the word lists for Enter and /: starter (the default, the lists\n"
    "                   of the current directory first), large, or a folder of NN.dct\n"
    "                   lists; Ctrl-W in the workbench goes on to the next set\n"
    "  --help           show this text\n"
    "  --version        show the version\n";
// One line on standard error; a file name or an option in it cannot drive a terminal.
void report(const std::string& line) {
    const std::string shown = platform::shownName(line, ::isatty(STDERR_FILENO) == 1);
    std::fprintf(stderr, "keywright: %s\n", shown.c_str());
}

struct Options {
    bool fresh = false;
    int solveTimeMs = options::defaultSolveTimeMs;
    std::optional<std::string> words; // the --words set, as given
    std::optional<std::string> file;
};

enum class Parse { Run, Help, Version, Error };

constexpr options::KnownOption knownOptions[] = {
    {"--help", false},      {"--version", false}, {"--fresh", false},
    {"--solve-time", true}, {"--words", true},
};

// Takes one known option other than --help and --version; false after one line on standard
// error for a bad value. A value the command line ends before is taken as empty.
bool takeOption(const options::Argument& option, Options& options) {
    const std::string value = option.value.value_or("");
    if (option.name == "--fresh") {
        options.fresh = true;
    } else if (option.name == "--solve-time") {
        if (!options::parseNumber(value, 1, options::longestSolveTimeMs, options.solveTimeMs)) {
            report(std::string("bad --solve-time '") + value + "': give milliseconds, 1 to " +
                   std::to_string(options::longestSolveTimeMs) + " (try keywright --help)");
            return false;
        }
    } else if (option.name == "--words") {
        options.words = value;
    }
    return true;
}

Parse parseArguments(int argc, char** argv, Options& options) {
    options::OptionReader reader(std::vector<std::string>(argv + std::min(argc, 1), argv + argc),
                                 knownOptions);
    while (const std::optional<options::Argument> argument = reader.next()) {
        switch (argument->kind) {
        case options::Argument::Kind::Unknown:
        case options::Argument::Kind::TakesNoValue:
            report(options::problemText(*argument) + " (try keywright --help)");
            return Parse::Error;
        case options::Argument::Kind::Operand:
            if (options.file) {
                std::fputs("keywright: one FILE only (try keywright --help)\n", stderr);
                return Parse::Error;
            }
            options.file = argument->name;
            continue;
        case options::Argument::Kind::Option:
            break;
        }
        if (argument->name == "--help") {
            return Parse::Help;
        }
        if (argument->name == "--version") {
            return Parse::Version;
        }
        if (!takeOption(*argument, options)) {
            return Parse::Error;
        }
    }
    if (!options.file) {
        std::fputs("keywright: no FILE given (try keywright --help)\n", stderr);
        return Parse::Error;
    }
    return Parse::Run;
}

// The whole file, or false after one line on standard error.
bool readWholeFile(const std::string& name, std::string& bytes) {
    int error = 0;
    switch (platform::readWholeFile(name, platform::largestWholeText, bytes, error)) {
    case platform::WholeFileOutcome::Read:
        return true;
    case platform::WholeFileOutcome::CannotOpen:
        report("cannot open " + name + ": " + std::strerror(error));
        return false;
    case platform::WholeFileOutcome::Directory:
        report(name + " is a directory, not a cipher file");
        return false;
    case platform::WholeFileOutcome::CannotRead:
        report("cannot read " + name + ": " + std::strerror(error));
        return false;
    case platform::WholeFileOutcome::TooLarge:
        report(name + " is too large (more than " +
               std::to_string(platform::largestWholeText >> 20) + " MB)");
        return false;
    }
    return false;
}

// The folder --words names, empty for the starter or the large set; false after one line on
// standard error when it names neither a set nor a folder.
bool wordsFolder(const std::optional<std::string>& words, std::filesystem::path& folder) {
    if (!words || *words == starterSetName || *words == largeSetName) {
        return true;
    }
    std::error_code error;
    if (words->empty() || !std::filesystem::is_directory(*words, error)) {
        report("bad --words '" + *words +
               "': give starter, large or a folder of word lists (try keywright --help)");
        return false;
    }
    folder = *words;
    return true;
}

// The sets of word lists, with the one --words names in use.
void chooseWordSets(WorkbenchState& state, const std::optional<std::string>& words,
                    const std::filesystem::path& folder) {
    state.wordSets = standardWordSets(state.installedWords, folder);
    const std::string wanted = words.value_or(starterSetName);
    for (std::size_t i = 0; i < state.wordSets.size(); ++i) {
        if (state.wordSets[i].name == wanted) {
            state.wordSetInUse = i;
        }
    }
}

int columnsOf(char32_t c) {
    return ::wcwidth(static_cast<wchar_t>(c));
}

// Takes the terminal for the workbench's window; false after one line on standard error when
// there is none that can be used.
bool startTerminal(platform::WindowTerminal& terminal) {
    if (::isatty(STDIN_FILENO) == 0 || ::isatty(STDOUT_FILENO) == 0) {
        std::fputs("keywright: the workbench needs a terminal (standard input and output)\n",
                   stderr);
        return false;
    }
    if (const char* problem = platform::terminalTypeProblem()) {
        std::fprintf(stderr, "keywright: %s\n", problem);
        return false;
    }
    if (!terminal.start(palette())) {
        std::fputs("keywright: this terminal cannot be used (is TERM set?)\n", stderr);
        return false;
    }
    return true;
}

// The kept session of the text, read into state; none for a text without letters, and none,
// with the status line saying so, when there is no place to keep it.
std::unique_ptr<KeptSession> restoreSession(WorkbenchState& state, const std::string& bytes,
                                            bool fresh, int wakeFd) {
    if (!hasLetters(state)) {
        return nullptr;
    }
    const auto directory =
        session::sessionDirectory(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
    if (!directory) {
        setStatus(state, noSessionMessage, true);
        return nullptr;
    }
    return std::make_unique<KeptSession>(*directory, session::contentHash(bytes), bytes.size(),
                                         fresh, state, wakeFd);
}

// The work the key loop does beside the keys: the solver for hints and solves, the reading of
// word lists, and the kept session.
struct Helpers {
    Helpers(const WorkbenchState& state, int wakeFd, int solveTimeMs)
        : solveTimeMs(solveTimeMs), solverJob(wakeFd), listJob(wakeFd) {
        // The text as the solver takes it: the lines of the file.
        for (const std::string& line : state.text.lines) {
            solverText += line;
            solverText += '\n';
        }
    }
    std::string solverText;
    int solveTimeMs;
    SolverJob solverJob;
    ListJob listJob;
    std::unique_ptr<KeptSession> session;
};

// Takes every key that has come, until the workbench quits.
void takeKeys(WorkbenchState& state, platform::WindowTerminal& terminal) {
    while (const auto key = terminal.readKey()) {
        if (key->kind == KeyKind::Resize) {
            const auto [columns, rows] = terminal.size();
            resizeWorkbench(state, columns, rows);
            continue;
        }
        handleKey(state, *key);
        if (state.quitting) {
            return;
        }
    }
}

// Starts the solver on what the keys asked for, and takes what it found.
void runSolver(WorkbenchState& state, Helpers& helpers) {
    if (state.solverWanted && !helpers.solverJob.running()) {
        helpers.solverJob.start(helpers.solverText, state.key, *state.solverWanted,
                                helpers.solveTimeMs);
        state.solverWanted.reset();
        state.solverBusy = true;
    }
    if (auto outcome = helpers.solverJob.take()) {
        state.solverBusy = false;
        const bool solvedBefore = isSolved(state);
        applySolverOutcome(state, *outcome);
        // A solve says itself what it did, dropped letters and all; a hint that ends the
        // puzzle says so.
        if (outcome->wish.aim == SolverAim::Hint) {
            sayWhenSolved(state, solvedBefore);
        }
    }
}

// Draws the workbench and takes what comes, until it quits or an ending signal is caught.
void runKeyLoop(WorkbenchState& state, platform::WindowTerminal& terminal, int wakeFd,
                Helpers& helpers) {
    CellGrid grid;
    platform::CellGrid<platform::CellLook> shown;
    while (!state.quitting) {
        const auto [columns, rows] = terminal.size();
        if (columns != state.screen.width || rows != state.screen.height) {
            resizeWorkbench(state, columns, rows);
        }
        drawScreen(state, grid);
        lookGrid(grid, terminal.colours(), shown);
        terminal.present(shown, screenCursor(state));
        terminal.wait(wakeFd);
        if (endingSignalCaught() != 0) {
            return;
        }
        takeKeys(state, terminal);
        runListJob(state, helpers.listJob);
        runSolver(state, helpers);
        if (helpers.session) {
            helpers.session->afterKeys(state);
        }
    }
}

// The options read, or the exit status when the command line says to stop at once.
std::optional<int> readOptions(int argc, char** argv, Options& options) {
    switch (parseArguments(argc, argv, options)) {
    case Parse::Help:
        std::fputs(usageText, stdout);
        return 0;
    case Parse::Version:
        std::printf("keywright %s\n", KEYWRIGHT_VERSION);
        return 0;
    case Parse::Error:
        return 1;
    case Parse::Run:
        break;
    }
    return std::nullopt;
}

} // namespace

int runWorkbench(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    Options options;
    if (const std::optional<int> status = readOptions(argc, argv, options)) {
        return *status;
    }
    std::filesystem::path folder;
    std::string bytes;
    if (!wordsFolder(options.words, folder) || !readWholeFile(*options.file, bytes)) {
        return 1;
    }
    platform::WindowTerminal terminal;
    if (!startTerminal(terminal)) {
        return 1;
    }
    // The keyed alphabets' list, built beside the start rather than on a key.
    const KeywordListAhead keywordList;
    const auto [width, height] = terminal.size();
    WorkbenchState state =
        makeWorkbenchState(*options.file, readCipherText(bytes, columnsOf), width, height);
    state.installedWords = installedWordsDir(programPath(argc > 0 ? argv[0] : nullptr));
    chooseWordSets(state, options.words, folder);

    platform::WakePipe wake;
    catchEndingSignals(wake.writeEnd());
    Helpers helpers(state, wake.writeEnd(), options.solveTimeMs);
    helpers.session = restoreSession(state, bytes, options.fresh, wake.writeEnd());
    runKeyLoop(state, terminal, wake.readEnd(), helpers);

    const std::optional<std::string> unsaved =
        helpers.session ? helpers.session->finish(state) : std::nullopt;
    helpers.session.reset(); // its lock given back before a signal may end the program below
    terminal.stop();
    if (unsaved) {
        report(*unsaved);
    }
    endByCaughtSignal();
    return 0;
}

} // namespace tui
