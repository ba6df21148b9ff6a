#include "keywright/tui/run_workbench.h"

#include "keywright/session/session_file.h"
#include "keywright/session/session_saver.h"
#include "keywright/tui/cell_looks.h"
#include "keywright/tui/commands.h"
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
    "Usage: keywright [--fresh] [--solve-time MS] FILE\n"
    "       keywright solve [OPTIONS] FILE\n"
    "       keywright serve [--port N] [--solve-time MS] [DIR]\n"
    "Solve the simple-substitution cryptogram in FILE by hand, in a full-window workbench.\n"
    "The key of each text is kept between runs; --fresh starts with an empty key.\n"
    "Press ? in the workbench for its keys; see keywright solve --help for the solver's,\n"
    "and keywright serve --help for the workbench in a web browser.\n"
    "  --fresh          start with an empty key, ignoring the saved one\n"
    "  --solve-time MS  how long a hint or a solve may search (default 2000)\n"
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

int columnsOf(char32_t c) {
    return ::wcwidth(static_cast<wchar_t>(c));
}

// The saved key of this text, when there is one and it can be trusted.
void restoreSession(tui::WorkbenchState& state, const std::filesystem::path& path,
                    std::uint64_t hash, std::size_t size) {
    sessions::SavedSession saved;
    switch (sessions::loadSession(path, hash, size, saved)) {
    case sessions::SessionLoad::Missing:
        return;
    case sessions::SessionLoad::Damaged:
        tui::setStatus(state, "The saved session of this text was damaged and is ignored", true);
        return;
    case sessions::SessionLoad::Restored:
        break;
    }
    state.key = saved.key;
    if (saved.cursor < state.text.letters.size()) {
        state.cursor = saved.cursor;
    }
    tui::followCursor(state);
    tui::setStatus(state, "The key of your last session is back (keywright --fresh starts empty)");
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

    int wake[2] = {-1, -1};
    if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        wake[0] = wake[1] = -1;
    }
    const std::uint64_t hash = sessions::contentHash(bytes);
    std::unique_ptr<sessions::SessionSaver> saver;
    const auto directory =
        sessions::sessionDirectory(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
    if (directory && tui::hasLetters(state)) {
        const std::filesystem::path path = sessions::sessionPath(*directory, hash);
        if (!options.fresh) {
            restoreSession(state, path, hash, bytes.size());
        }
        saver = std::make_unique<sessions::SessionSaver>(path, wake[1]);
    }

    // The text as the solver takes it: the lines of the file.
    std::string solverText;
    for (const std::string& line : state.text.lines) {
        solverText += line;
        solverText += '\n';
    }
    tui::SolverJob solverJob(wake[1]);

    tui::CellGrid grid;
    platform::CellGrid<platform::CellLook> shown;
    std::uint64_t savedVersion = state.keyVersion;
    while (!state.quitting) {
        const auto [columns, rows] = terminal.size();
        if (columns != state.screen.width || rows != state.screen.height) {
            tui::resizeWorkbench(state, columns, rows);
        }
        tui::drawScreen(state, grid);
        tui::lookGrid(grid, terminal.colours(), shown);
        terminal.present(shown, tui::screenCursor(state));
        terminal.wait(wake[0]);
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
        if (state.solverWanted && !solverJob.running()) {
            solverJob.start(solverText, state.key, *state.solverWanted, options.solveTimeMs);
            state.solverWanted.reset();
            state.solverBusy = true;
        }
        if (auto outcome = solverJob.take()) {
            state.solverBusy = false;
            tui::applySolverOutcome(state, *outcome);
        }
        if (saver && state.keyVersion != savedVersion) {
            savedVersion = state.keyVersion;
            saver->save(sessions::formatSession(hash, bytes.size(), {state.key, state.cursor}));
        }
        if (saver) {
            if (auto failure = saver->takeFailure()) {
                tui::setStatus(state, *failure, true);
            }
        }
    }
    if (saver) {
        // The cursor's place is kept too, even when the key did not change after it moved.
        saver->save(sessions::formatSession(hash, bytes.size(), {state.key, state.cursor}));
    }
    saver.reset(); // the last save is written before the terminal is given back
    terminal.stop();
    if (wake[0] >= 0) {
        ::close(wake[0]);
        ::close(wake[1]);
    }
    return 0;
}
