// The workbench's main routine: start-up, reading, the command loop and the closing screen.
#include "platform/console.h"
#include "platform/dos_file.h"
#include "platform/shown_name.h"
#include "platform/terminal.h"
#include "platform/video.h"
#include "screen/screen.h"
#include "workbench/commands/command_loop.h"
#include "workbench/core/banner.h"
#include "workbench/core/cipher_reading.h"
#include "workbench/core/lines.h"
#include "workbench/core/main_screen.h"
#include "workbench/core/solver_state.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Static storage keeps the working state off the stack; main hands it by reference to each stage.
workbench::SolverState state;
platform::DosFile cipherFile;

[[noreturn]] void usageExit() {
    platform::consoleWrite("\nUsage SOLVARA filename\n");
    platform::consoleWrite("\nwhere filename is a standard, unformatted, text file.\n\n");
    platform::ringBell();
    platform::consoleFlush();
    std::exit(0);
}

// reason is the errno value copied at the call, so the writes here cannot change what strerror
// reports.
[[noreturn]] void missingFileExit(const char* name, int reason) {
    platform::consoleWrite("\n*** File ");
    platform::consoleWrite(platform::shownName(name, platform::outputIsTerminal()).c_str());
    if (platform::dosNameMissing(reason)) {
        platform::consoleWrite(" does not exist - aborting process.\n\n");
    } else {
        platform::consolePrintf(" cannot be read (%s) - aborting process.\n\n",
                                std::strerror(reason));
    }
    platform::ringBell();
    platform::consoleFlush();
    std::exit(1);
}

} // namespace

int main(int argc, char** argv) {
    platform::resetVideo();
    platform::setConsoleMode(platform::ConsoleMode::Stream);
    // argv[1] is passed on only when there is exactly one argument; otherwise the state gets a
    // null name and usageExit ends the run below. An unquoted file name with a blank in it arrives
    // as two arguments and ends there too.
    workbench::initSolverState(state, argc == 2 ? argv[1] : nullptr);
    screen::setCursorShape(6, 13);
    workbench::clearHome();
    if (argc != 2) {
        usageExit();
    }
    // The file is opened before the terminal starts, so a wrong name is reported in stream mode
    // with no terminal to stop.
    if (!platform::dosOpenRead(cipherFile, argv[1])) {
        missingFileExit(argv[1], errno);
    }
    if (!platform::startTerminal()) {
        std::fprintf(stderr, "solvara: %s\n", platform::terminalProblem());
        // The cipher file is already open at this point, so this way out has to close it.
        platform::dosClose(cipherFile);
        return 1;
    }
    workbench::showBanner();
    platform::presentDisplay();
    // The key watch covers the reading and the statistics, and is stopped before waitAnyKey waits
    // for a key of its own.
    platform::startKeyWatch();
    workbench::readCipherText(cipherFile, state);
    workbench::finishStatistics(state);
    platform::stopKeyWatch();
    workbench::waitAnyKey();
    workbench::drawCipherScreen(state.cipherText.data(), state.textLength);
    workbench::runCommandLoop(state);
    workbench::showClosingScreen();
    platform::stopTerminal(true);
    return 0;
}
