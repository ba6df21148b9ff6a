/*
 * Builds the workbench's state record and keeps its dependent parts in step. A new state gets its
 * text and statistics first, then its layout, and last the view, which follows the cursor through
 * that layout. Key changes go through changeKey, which keeps history and version in line with the
 * key, while progress is counted afresh from key and letter counts at each call.
 */
#include "keywright/tui/workbench_state.h"

#include "model/text_reading.h"

#include <algorithm>

namespace tui {

WorkbenchState makeWorkbenchState(std::string fileName, CipherText text, int width, int height) {
    WorkbenchState state;
    state.fileName = std::move(fileName);
    state.text = std::move(text);
    // The lines are joined again with their line ends, as the statistics are read from one run of
    // characters.
    std::string characters;
    for (const std::string& line : state.text.lines) {
        characters += line;
        characters += '\n';
    }
    state.statistics = model::readCharacters(characters).statistics;
    resizeWorkbench(state, width, height);
    if (!hasLetters(state)) {
        setStatus(state, nothingToSolve);
    }
    return state;
}

void resizeWorkbench(WorkbenchState& state, int width, int height) {
    state.screen = screenLayoutFor(width, height);
    if (state.screen.tooSmall) {
        return; // laid out again when the window is large enough
    }
    // The layout depends on the width alone, so a change of height keeps the rows; the test for no
    // rows covers a state not laid out yet.
    if (state.layout.width != state.screen.textWidth || state.layout.rows.empty()) {
        state.layout = layOutText(state.text, state.screen.textWidth);
    }
    followCursor(state);
}

bool hasLetters(const WorkbenchState& state) {
    return !state.text.letters.empty();
}

char cursorLetter(const WorkbenchState& state) {
    if (!hasLetters(state)) {
        return 0;
    }
    // The cursor counts letters alone; text.letters turns that count into a position among all
    // glyphs.
    return cipherCapital(state.text.glyphs[state.text.letters[state.cursor]]);
}

std::size_t cursorRow(const WorkbenchState& state) {
    if (!hasLetters(state)) {
        return 0;
    }
    return rowOfGlyph(state.layout, state.text.letters[state.cursor]);
}

void followCursor(WorkbenchState& state) {
    // At least one line, so that the sums below hold for a window without text lines.
    const std::size_t lines = std::max(state.screen.textLines, 1);
    const std::size_t row = cursorRow(state);
    if (row < state.top) {
        state.top = row;
    } else if (row >= state.top + lines) {
        // The smallest move down that shows the row: with 10 lines and top 0, row 12 gives top 3,
        // which shows rows 3 to 12.
        state.top = row + 1 - lines;
    }
    const std::size_t rows = state.layout.rows.size();
    // Keeps the view from running past the end after a new layout has fewer rows: 15 rows on 10
    // lines allow a top of 5 at most.
    const std::size_t lastTop = rows > lines ? rows - lines : 0;
    state.top = std::min(state.top, lastTop);
}

void setStatus(WorkbenchState& state, std::string text, bool warning) {
    setStatusNaming(state, std::move(text), "", warning);
}

void setStatusNaming(WorkbenchState& state, std::string text, std::string name, bool warning) {
    state.status = std::move(text);
    state.statusName = std::move(name);
    state.statusWarning = warning;
}

WordSet wordSetInUse(const WorkbenchState& state) {
    // An index past the end, as with no sets at all, falls through to the starter set.
    if (state.wordSetInUse < state.wordSets.size()) {
        return state.wordSets[state.wordSetInUse];
    }
    return WordSet{starterSetName, state.installedWords, true};
}

LetterProgress letterProgress(const WorkbenchState& state) {
    LetterProgress progress;
    for (std::size_t i = 0; i < state.key.size(); ++i) {
        // Cipher letters absent from the text count neither way, so a key can solve the text with
        // gaps left in it.
        if (state.statistics.letterCount[i] > 0) {
            ++progress.distinct;
            progress.solved += state.key[i] != noLetter ? 1 : 0;
        }
    }
    return progress;
}

bool isSolved(const WorkbenchState& state) {
    const LetterProgress progress = letterProgress(state);
    return progress.distinct > 0 && progress.solved == progress.distinct;
}

// The caller must take solvedBefore before it changes the key; otherwise the message is missed or
// repeated.
void sayWhenSolved(WorkbenchState& state, bool solvedBefore) {
    if (!solvedBefore && isSolved(state)) {
        setStatus(state, solvedMessage);
    }
}

void changeKey(WorkbenchState& state, const Key& after) {
    // An equal key leaves no empty undo step and does not raise the version.
    if (after == state.key) {
        return;
    }
    state.history.record({state.key, after, state.cursor});
    state.key = after;
    ++state.keyVersion;
}

} // namespace tui
