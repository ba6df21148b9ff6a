// The workbench's main routine: start-up, reading, the command loop and the closing screen.
#include "platform/console.h"
#include "platform/dos_file.h"
#include "platform/terminal.h"
#include "platform/video.h"
#include "screen/screen.h"
#include "workbench/commands/command_loop.h"
#include "workbench/core/banner.h"
#include "workbench/core/cipher_reading.h"
#include "workbench/core/lines.h"
#include "workbench/core/main_screen.h"
#include "workbench/core/solver_state.h"

#include <cstdio>
#include <cstdlib>

namespace {

SolverState state;
platform::DosFile cipherFile;

[[noreturn]] void usageExit() {
    platform::consoleWrite("\nUsage SOLVARA filename\n");
    platform::consoleWrite("\nwhere filename is a standard, unformatted, text file.\n\n");
    platform::ringBell();
    platform::consoleFlush();
    std::exit(0);
}

[[noreturn]] void missingFileExit(const char* name) {
    platform::consoleWrite("\n*** File ");
    platform::consoleWrite(name);
    platform::consoleWrite(" does not exist - aborting process.\n\n");
    platform::ringBell();
    platform::consoleFlush();
    std::exit(1);
}

} // namespace

int main(int argc, char** argv) {
    platform::resetVideo();
    platform::setConsoleMode(platform::ConsoleMode::Stream);
    initSolverState(state, argc == 2 ? argv[1] : nullptr);
    setCursorShape(6, 13);
    clearHome();
    if (argc != 2) {
        usageExit();
    }
    if (!platform::dosOpenRead(cipherFile, argv[1])) {
        missingFileExit(argv[1]);
    }
    if (!platform::haveTerminal() || !platform::startTerminal()) {
        std::fputs("solvara: the workbench needs a terminal on standard input and output\n",
                   stderr);
        platform::dosClose(cipherFile);
        return 1;
    }
    showBanner();
    platform::presentDisplay();
    readCipherText(cipherFile, state);
    finishStatistics(state);
    waitAnyKey();
    drawCipherScreen(state.cipherText.data(), state.textLength);
    runCommandLoop(state);
    showClosingScreen();
    platform::stopTerminal(true);
    return 0;
}
