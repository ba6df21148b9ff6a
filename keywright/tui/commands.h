// The workbench's commands: one function per command, each in a file of its own, and the
// table in command_table.cpp that says which key runs which.
#pragma once

#include "keywright/tui/key_event.h"
#include "keywright/tui/workbench_state.h"

namespace tui {

using Command = void (*)(WorkbenchState& state, const KeyEvent& key);

// Runs the command for key in the state's mode.
void handleKey(WorkbenchState& state, const KeyEvent& key);

// Typing: a plain letter for the cursor's cipher letter, and its removal.
void assignCommand(WorkbenchState& state, const KeyEvent& key);
void removeCommand(WorkbenchState& state, const KeyEvent& key);
// The key's history.
void undoCommand(WorkbenchState& state, const KeyEvent& key);
void redoCommand(WorkbenchState& state, const KeyEvent& key);
void clearKeyCommand(WorkbenchState& state, const KeyEvent& key);
// The decipherment appended to solution.sln.
void saveSolutionCommand(WorkbenchState& state, const KeyEvent& key);
// The puzzle, its reading and its key written to a file of its own, named after the text.
void exportCommand(WorkbenchState& state, const KeyEvent& key);
// Moving the cursor: by letter, line, line end, word, page and mouse click.
void moveCommand(WorkbenchState& state, const KeyEvent& key);
// The candidate list: opened on the cursor's word, and its own keys while it is open.
void openCandidatesCommand(WorkbenchState& state, const KeyEvent& key);
void candidateListKey(WorkbenchState& state, const KeyEvent& key);
// Esc while a word list is read: the read stops.
void stopListCommand(WorkbenchState& state, const KeyEvent& key);
// Ctrl-W: the next set of word lists (starter, large, a folder given).
void nextWordSetCommand(WorkbenchState& state, const KeyEvent& key);
// /: a pattern typed to look for in the word lists, and its own keys while it is typed.
void patternCommand(WorkbenchState& state, const KeyEvent& key);
void patternKey(WorkbenchState& state, const KeyEvent& key);
// The list of every key, and its own keys.
// F1-F8: a report beside the cursor's line; while it is open, the keys it takes itself.
void openReportCommand(WorkbenchState& state, const KeyEvent& key);
bool reportTakesKey(const KeyEvent& key);
void reportKey(WorkbenchState& state, const KeyEvent& key);
void helpCommand(WorkbenchState& state, const KeyEvent& key);
void helpKey(WorkbenchState& state, const KeyEvent& key);
// Ctrl-T and Ctrl-X: a hint or the whole key from the automatic solver.
void hintCommand(WorkbenchState& state, const KeyEvent& key);
void solveCommand(WorkbenchState& state, const KeyEvent& key);
void quitCommand(WorkbenchState& state, const KeyEvent& key);
// Ctrl-O and Ctrl-F: the key panel in keyword order, and the fill-in from the keyed
// alphabet the key fits; after every change of the key the status line offers the fill-in.
void keywordOrderCommand(WorkbenchState& state, const KeyEvent& key);
void fillKeyedCommand(WorkbenchState& state, const KeyEvent& key);
void offerKeyedFill(WorkbenchState& state);
// Once the text is solved: the solved message in short, with the offer beside it when the
// keyed alphabet fixes letters the text lacks.
void offerKeyedFillWhenSolved(WorkbenchState& state);
// Ctrl-R: a crib, and its own keys while it is open.
void cribCommand(WorkbenchState& state, const KeyEvent& key);
void cribKey(WorkbenchState& state, const KeyEvent& key);

} // namespace tui
