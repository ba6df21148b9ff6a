// The workbench's commands: one table from command key to command. Each command's run
// function is in the file named for it.
#pragma once

#include "workbench/core/keys.h"
#include "workbench/core/solver_state.h"

namespace workbench {

enum class LoopStep { Continue, Quit };
// What the loop does once a command has run: nothing more, or (after a report, which has
// taken the whole screen) wait for any key and draw the main screen again.
enum class AfterCommand { Nothing, WaitAndRedraw };

struct Command {
    CommandCode code;
    const char* name;
    LoopStep (*run)(SolverState& state);
    AfterCommand after;
};

// The command of a command code; nullptr for a code that has none.
const Command* findCommand(CommandCode code);

LoopStep runIdeas(SolverState& state);
LoopStep runTotal(SolverState& state);
LoopStep runAll(SolverState& state);
LoopStep runFirst(SolverState& state);
LoopStep runLast(SolverState& state);
LoopStep runSingle(SolverState& state);
LoopStep runVowels(SolverState& state);
LoopStep runData(SolverState& state);
LoopStep runMatch(SolverState& state);
LoopStep runSelect(SolverState& state);
LoopStep runQuit(SolverState& state);
LoopStep runCaesar(SolverState& state);
LoopStep runClear(SolverState& state);
LoopStep runSave(SolverState& state);

// The selection (the pair of the last Select) forgotten, so that a later redraw keeps the
// key as it is.
void forgetSelection(SolverState& state);

} // namespace workbench
