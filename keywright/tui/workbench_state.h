// Everything one run of the workbench knows, in one record: the text and its layout, the
// key and its history, the cursor and the view, what is open over the text, the status line.
#pragma once

#include "keywright/tui/cipher_text.h"
#include "keywright/tui/crib_prompt.h"
#include "keywright/tui/key_edits.h"
#include "keywright/tui/key_history.h"
#include "keywright/tui/keyed_key.h"
#include "keywright/tui/report_panel.h"
#include "keywright/tui/screen_layout.h"
#include "keywright/tui/text_layout.h"
#include "keywright/tui/word_lists.h"
#include "model/letter_statistics.h"
#include "model/letters.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tui {

// What the keys act on: the text, or a list or panel open over it.
enum class Mode { Text, Candidates, Help, Report, Pattern, Crib };

// The words that fit the cursor's word or a typed pattern, with the one chosen.
struct CandidateList {
    std::string word;            // the cipher word in capitals, or the pattern typed
    std::size_t firstLetter = 0; // the letter index of its first letter
    std::vector<std::string> words;
    std::string listName; // the list the words came from
    std::size_t chosen = 0;
    std::size_t top = 0; // the first word shown
};

// A word list to be read for the candidate list, beside the key loop.
struct CandidateRequest {
    std::string word;            // as CandidateList's word
    std::size_t firstLetter = 0; // as CandidateList's
    std::filesystem::path list;
    std::string listName; // as shown
    Key key = emptyKey(); // the key the words must fit
    std::uint64_t keyVersion = 0;
};
struct ListReading {
    std::optional<CandidateRequest> wanted; // asked for, not started yet
    bool busy = false;                      // a read is going on
    std::string busyList;                   // the list it reads, as shown
    bool stopWanted = false;                // Esc was pressed while it went on
};

// What the automatic solver is asked for: a hint (one cipher letter's plain letter) or the
// whole key.
enum class SolverAim { Hint, Solve };
struct SolverWish {
    SolverAim aim = SolverAim::Hint;
    char hintLetter = 0; // the cipher letter a hint is for
};

struct WorkbenchState {
    std::string fileName;
    CipherText text;
    model::LetterStatistics statistics; // the letter counts and the reports' statistics
    ScreenLayout screen;
    TextLayout layout;
    Key key = emptyKey();
    KeyHistory history;
    std::uint64_t keyVersion = 0; // grows with every change of the key
    std::size_t cursor = 0;       // an index into text.letters
    std::size_t top = 0;          // the first layout row shown
    Mode mode = Mode::Text;
    CandidateList candidates;
    Report report = Report::Ideas;          // the report open while the mode is Report
    std::size_t reportScroll = 0;           // its first line shown
    std::optional<SolverWish> solverWanted; // asked for, not started yet
    bool solverBusy = false;                // a run is going on
    std::string status;
    std::string statusName; // a file's name after the status, shortened in its middle to fit
    bool statusWarning = false;
    // The plain letter the solver's last reading gave each cipher letter it is unsure of (0
    // for the others); the text marks such a letter while the key still gives it that one.
    std::array<char, model::alphabetSize> doubtful{};
    bool quitting = false;
    std::filesystem::path installedWords; // the starter lists' directory
    ListReading listReading;
    std::string typedPattern;       // the pattern being typed while the mode is Pattern
    std::vector<WordSet> wordSets;  // none: the starter set of installedWords alone
    std::size_t wordSetInUse = 0;   // an index into wordSets
    KeyedCache keyed;               // the keyed alphabets the key fits so far
    bool keyInKeywordOrder = false; // the key panel in the fit's keyword order
    CribPrompt crib;                // the crib while the mode is Crib
};

constexpr const char* nothingToSolve = "There is nothing to solve: the text has no letters.";
constexpr const char* solvedMessage = "Solved! Ctrl-S adds it to solution.sln, Ctrl-E exports it";
// The same, short enough to leave room for the keyed alphabet's offer beside it.
constexpr const char* solvedShortMessage = "Solved! ^S saves, ^E exports";

// A state for text with an empty key, laid out for a window of width x height.
WorkbenchState makeWorkbenchState(std::string fileName, CipherText text, int width, int height);

// Lays the text out again for a new window size; the cursor stays on its letter.
void resizeWorkbench(WorkbenchState& state, int width, int height);

bool hasLetters(const WorkbenchState& state);
// The cipher letter (capital) under the cursor; 0 when the text has no letter.
char cursorLetter(const WorkbenchState& state);
// The layout row of the cursor's letter.
std::size_t cursorRow(const WorkbenchState& state);
// Moves the view so that the cursor's row is shown.
void followCursor(WorkbenchState& state);

void setStatus(WorkbenchState& state, std::string text, bool warning = false);
// A status that ends in a file's name: text says what happened and why, and the name after it
// loses its middle when the line is too short for all of it.
void setStatusNaming(WorkbenchState& state, std::string text, std::string name,
                     bool warning = false);

// How many of the cipher letters in the text have a plain letter, of how many there are.
struct LetterProgress {
    int solved = 0;
    int distinct = 0;
};
LetterProgress letterProgress(const WorkbenchState& state);
// True when every cipher letter of the text has its plain letter.
bool isSolved(const WorkbenchState& state);
// Says the puzzle is solved, and how to keep it, when the key has just come to solve it.
void sayWhenSolved(WorkbenchState& state, bool solvedBefore);

// The set of word lists the candidate list reads.
WordSet wordSetInUse(const WorkbenchState& state);

// Makes a change of the key one undoable step: the key becomes after.
void changeKey(WorkbenchState& state, const Key& after);

} // namespace tui
