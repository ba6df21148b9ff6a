#include "keywright/tui/run_workbench.h"

#include "keywright/session/session_file.h"
#include "keywright/session/session_saver.h"
#include "keywright/tui/candidate_list.h"
#include "keywright/tui/cell_looks.h"
#include "keywright/tui/commands.h"
#include "keywright/tui/ending_signals.h"
#include "keywright/tui/kept_session.h"
#include "keywright/tui/list_job.h"
#include "keywright/tui/solver_job.h"
#include "keywright/tui/views.h"
#include "keywright/tui/word_lists.h"
#include "platform/shown_name.h"
#include "platform/terminal.h"
#include "platform/whole_file.h"
#include "platform/window_terminal.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <wchar.h>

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
// The largest cipher file taken: far beyond any puzzle, small enough to hold in memory.
constexpr std::size_t fileSizeLimit = 64u << 20;
// How long the solver may search for a hint or a solve, unless --solve-time says otherwise,
// and the longest that may be asked.
constexpr int defaultSolveTimeMs = 2000;
constexpr long longestSolveTimeMs = 3600000;

// One line on standard error; a file name or an option in it cannot drive a terminal.
void report(const std::string& line) {
    const std::string shown = platform::shownName(line, ::isatty(STDERR_FILENO) == 1);
    std::fprintf(stderr, "keywright: %s\n", shown.c_str());
}

struct Options {
    bool fresh = false;
    int solveTimeMs = defaultSolveTimeMs;
    const char* words = nullptr; // the --words set, as given
    const char* file = nullptr;
};

enum class Parse { Run, Help, Version, Error };

Parse parseArguments(int argc, char** argv, Options& options) {
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (!optionsEnded && argument[0] == '-' && argument[1] != '\0') {
            if (std::strcmp(argument, "--") == 0) {
                optionsEnded = true;
            } else if (std::strcmp(argument, "--help") == 0) {
                return Parse::Help;
            } else if (std::strcmp(argument, "--version") == 0) {
                return Parse::Version;
            } else if (std::strcmp(argument, "--fresh") == 0) {
                options.fresh = true;
            } else if (std::strcmp(argument, "--solve-time") == 0) {
                const char* value = i + 1 < argc ? argv[++i] : "";
                char* end = nullptr;
                errno = 0;
                const long ms = std::strtol(value, &end, 10);
                if (*value == '\0' || *end != '\0' || errno != 0 || ms < 1 ||
                    ms > longestSolveTimeMs) {
                    report(std::string("bad --solve-time '") + value +
                           "': give milliseconds, 1 to " + std::to_string(longestSolveTimeMs) +
                           " (try keywright --help)");
                    return Parse::Error;
                }
                options.solveTimeMs = static_cast<int>(ms);
            } else if (std::strcmp(argument, "--words") == 0) {
                options.words = i + 1 < argc ? argv[++i] : "";
            } else {
                report(std::string("unknown option ") + argument + " (try keywright --help)");
                return Parse::Error;
            }
            continue;
        }
        if (options.file != nullptr) {
            std::fputs("keywright: one FILE only (try keywright --help)\n", stderr);
            return Parse::Error;
        }
        options.file = argument;
    }
    if (options.file == nullptr) {
        std::fputs("keywright: no FILE given (try keywright --help)\n", stderr);
        return Parse::Error;
    }
    return Parse::Run;
}

// The whole file, or false after one line on standard error.
bool readWholeFile(const char* name, std::string& bytes) {
    int error = 0;
    switch (platform::readWholeFile(name, fileSizeLimit, bytes, error)) {
    case platform::WholeFileOutcome::Read:
        return true;
    case platform::WholeFileOutcome::CannotOpen:
        report(std::string("cannot open ") + name + ": " + std::strerror(error));
        return false;
    case platform::WholeFileOutcome::Directory:
        report(std::string(name) + " is a directory, not a cipher file");
        return false;
    case platform::WholeFileOutcome::CannotRead:
        report(std::string("cannot read ") + name + ": " + std::strerror(error));
        return false;
    case platform::WholeFileOutcome::TooLarge:
        report(std::string(name) + " is too large (more than " +
               std::to_string(fileSizeLimit >> 20) + " MB)");
        return false;
    }
    return false;
}

// The folder --words names, empty for the starter or the large set; false after one line on
// standard error when it names neither a set nor a folder.
bool wordsFolder(const char* words, std::filesystem::path& folder) {
    if (words == nullptr || std::strcmp(words, tui::starterSetName) == 0 ||
        std::strcmp(words, tui::largeSetName) == 0) {
        return true;
    }
    std::error_code error;
    if (*words == '\0' || !std::filesystem::is_directory(words, error)) {
        report(std::string("bad --words '") + words +
               "': give starter, large or a folder of word lists (try keywright --help)");
        return false;
    }
    folder = words;
    return true;
}

// The sets of word lists, with the one --words names in use.
void chooseWordSets(tui::WorkbenchState& state, const char* words,
                    const std::filesystem::path& folder) {
    state.wordSets = tui::standardWordSets(state.installedWords, folder);
    const std::string wanted = words == nullptr ? tui::starterSetName : words;
    for (std::size_t i = 0; i < state.wordSets.size(); ++i) {
        if (state.wordSets[i].name == wanted) {
            state.wordSetInUse = i;
        }
    }
}

int columnsOf(char32_t c) {
    return ::wcwidth(static_cast<wchar_t>(c));
}

} // namespace

int runWorkbench(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    Options options;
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
    std::filesystem::path folder;
    if (!wordsFolder(options.words, folder)) {
        return 1;
    }
    std::string bytes;
    if (!readWholeFile(options.file, bytes)) {
        return 1;
    }
    if (::isatty(STDIN_FILENO) == 0 || ::isatty(STDOUT_FILENO) == 0) {
        std::fputs("keywright: the workbench needs a terminal (standard input and output)\n",
                   stderr);
        return 1;
    }
    if (const char* problem = platform::terminalTypeProblem()) {
        std::fprintf(stderr, "keywright: %s\n", problem);
        return 1;
    }
    platform::WindowTerminal terminal;
    if (!terminal.start(tui::palette())) {
        std::fputs("keywright: this terminal cannot be used (is TERM set?)\n", stderr);
        return 1;
    }
    const auto [width, height] = terminal.size();
    tui::WorkbenchState state =
        tui::makeWorkbenchState(options.file, tui::readCipherText(bytes, columnsOf), width, height);
    state.installedWords = tui::installedWordsDir(tui::programPath(argc > 0 ? argv[0] : nullptr));
    chooseWordSets(state, options.words, folder);

    int wake[2] = {-1, -1};
    if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        wake[0] = wake[1] = -1;
    }
    tui::catchEndingSignals(wake[1]);
    std::unique_ptr<tui::KeptSession> session;
    const auto directory =
        sessions::sessionDirectory(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
    if (tui::hasLetters(state)) {
        if (directory) {
            session =
                std::make_unique<tui::KeptSession>(*directory, sessions::contentHash(bytes),
                                                   bytes.size(), options.fresh, state, wake[1]);
        } else {
            tui::setStatus(state, tui::noSessionMessage, true);
        }
    }

    // The text as the solver takes it: the lines of the file.
    std::string solverText;
    for (const std::string& line : state.text.lines) {
        solverText += line;
        solverText += '\n';
    }
    tui::SolverJob solverJob(wake[1]);
    tui::ListJob listJob(wake[1]);

    tui::CellGrid grid;
    platform::CellGrid<platform::CellLook> shown;
    while (!state.quitting) {
        const auto [columns, rows] = terminal.size();
        if (columns != state.screen.width || rows != state.screen.height) {
            tui::resizeWorkbench(state, columns, rows);
        }
        tui::drawScreen(state, grid);
        tui::lookGrid(grid, terminal.colours(), shown);
        terminal.present(shown, tui::screenCursor(state));
        terminal.wait(wake[0]);
        if (tui::endingSignalCaught() != 0) {
            break;
        }
        while (const auto key = terminal.readKey()) {
            if (key->kind == tui::KeyKind::Resize) {
                const auto [newColumns, newRows] = terminal.size();
                tui::resizeWorkbench(state, newColumns, newRows);
                continue;
            }
            tui::handleKey(state, *key);
            if (state.quitting) {
                break;
            }
        }
        tui::runListJob(state, listJob);
        if (state.solverWanted && !solverJob.running()) {
            solverJob.start(solverText, state.key, *state.solverWanted, options.solveTimeMs);
            state.solverWanted.reset();
            state.solverBusy = true;
        }
        if (auto outcome = solverJob.take()) {
            state.solverBusy = false;
            const bool solvedBefore = tui::isSolved(state);
            tui::applySolverOutcome(state, *outcome);
            // A solve says itself what it did, dropped letters and all; a hint that ends
            // the puzzle says so.
            if (outcome->wish.aim == tui::SolverAim::Hint) {
                tui::sayWhenSolved(state, solvedBefore);
            }
        }
        if (session) {
            session->afterKeys(state);
        }
    }
    const std::optional<std::string> unsaved = session ? session->finish(state) : std::nullopt;
    session.reset(); // its lock given back before a signal may end the program below
    terminal.stop();
    if (unsaved) {
        report(*unsaved);
    }
    if (wake[0] >= 0) {
        ::close(wake[0]);
        ::close(wake[1]);
    }
    tui::endByCaughtSignal();
    return 0;
}
