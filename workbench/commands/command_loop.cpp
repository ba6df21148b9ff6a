/*
 * Prompts for a function key, looks its code up in the command table and runs the command found,
 * over and over until one answers Quit. The commands share the solver state and draw for
 * themselves; the loop steps in afterwards for those marked WaitAndRedraw, whose output must be
 * read before the main screen replaces it. The menu text here and the codes in the table have to
 * agree, since nothing ties them together.
 */
#include "workbench/commands/command_loop.h"

#include "model/key.h"
#include "screen/screen.h"
#include "workbench/commands/command_table.h"
#include "workbench/core/lines.h"
#include "workbench/core/main_screen.h"
#include "workbench/core/screen_layout.h"

#include <cstring>

namespace workbench {

namespace {

constexpr int fileNameRow = 19;
constexpr int fileNameColumn = 20;
constexpr int firstMenuRow = 20;
constexpr int secondMenuRow = 21;
constexpr int promptColumn = 11;

// The file name as typed, cut where it would reach the frame at column 79.
void showFileName(const char* fileName) {
    const int room = lastInsideColumn - fileNameColumn + 1;
    const std::size_t length = std::strlen(fileName);
    // The comparison is made in size_t, so a very long name is never narrowed to int; an empty one
    // gives 0 and draws nothing.
    const int shown = length < static_cast<std::size_t>(room) ? static_cast<int>(length) : room;
    if (shown > 0) {
        screen::putChars(fileNameRow, fileNameColumn, fileName, attribute::highlight, shown);
    }
}

// A report has taken the whole screen: wait for a key, then bring the main screen back with
// the last Select applied once more.
void endReport(SolverState& state) {
    waitAnyKey();
    // plainText has to be up to date first, since the redraw is given that array to draw.
    model::substituteLetter(state.textLength, state.cipherText.data(), state.plainText.data(),
                            state.selectedCipher, state.selectedPlain);
    redrawMainScreen(state.cipherText.data(), state.textLength, state.keyTable,
                     state.plainText.data());
}

} // namespace

CommandCode commandPrompt(const char* fileName) {
    screen::putString(fileNameRow, 1, "CIPHER TEXT FILE :", attribute::normal);
    showFileName(fileName);
    screen::putString(
        firstMenuRow, 1,
        "F1 Ideas   F2 Total   F3 All      F4 First   F5 Last     F6 Single   F7 Vowels",
        attribute::highlight);
    screen::putString(
        secondMenuRow, 1,
        "F8 Data    F9 Match   F0 Select   S1 QUIT    S2 Caesar   S3 Clear    S4 Save",
        attribute::highlight);
    blankLine(commandRow);
    screen::putString(commandRow, 1, "Command ?", attribute::normal);
    screen::setCursor(commandRow, promptColumn);
    return readCommandKey();
}

void runCommandLoop(SolverState& state) {
    for (;;) {
        showTypingCursor();
        const Command* command = findCommand(commandPrompt(state.fileName.data()));
        // A code without a row in the table just brings the prompt back.
        if (command == nullptr) {
            continue;
        }
        if (command->run(state) == LoopStep::Quit) {
            return;
        }
        if (command->after == AfterCommand::WaitAndRedraw) {
            endReport(state);
        }
    }
}

} // namespace workbench
