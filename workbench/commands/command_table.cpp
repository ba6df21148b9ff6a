/*
 * Maps the code of a command key to a row holding the function to run and what the loop does
 * afterwards, by a linear search of a constant table. The command loop acts on the row found, so a
 * new command needs a row here as well as a key code.
 */
#include "workbench/commands/command_table.h"

namespace workbench {

namespace {

// readCommandKey also gives '~' when keyboard input has ended, so the QUIT row ends the loop then
// too.
constexpr Command commands[] = {
    {'1', "Ideas", runIdeas, AfterCommand::WaitAndRedraw},
    {'2', "Total", runTotal, AfterCommand::WaitAndRedraw},
    {'3', "All", runAll, AfterCommand::WaitAndRedraw},
    {'4', "First", runFirst, AfterCommand::WaitAndRedraw},
    {'5', "Last", runLast, AfterCommand::WaitAndRedraw},
    {'6', "Single", runSingle, AfterCommand::WaitAndRedraw},
    {'7', "Vowels", runVowels, AfterCommand::WaitAndRedraw},
    {'8', "Data", runData, AfterCommand::WaitAndRedraw},
    {'9', "Match", runMatch, AfterCommand::Nothing},
    {'0', "Select", runSelect, AfterCommand::Nothing},
    {'~', "QUIT", runQuit, AfterCommand::Nothing},
    {'a', "Caesar", runCaesar, AfterCommand::Nothing},
    {'b', "Clear", runClear, AfterCommand::Nothing},
    {'c', "Save", runSave, AfterCommand::Nothing},
};

} // namespace

const Command* findCommand(CommandCode code) {
    for (const Command& command : commands) {
        if (command.code == code) {
            return &command;
        }
    }
    return nullptr;
}

void forgetSelection(SolverState& state) {
    state.selectedCipher = ' ';
    state.selectedPlain = ' ';
}

} // namespace workbench
