// A workbench state made from a text, keys fed to it as the terminal would, and the screen
// drawn into an in-memory grid.
#pragma once

#include "keywright/tui/cell_grid.h"
#include "keywright/tui/commands.h"
#include "keywright/tui/list_job.h"
#include "keywright/tui/views.h"
#include "keywright/tui/workbench_state.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace kwtest {

inline int oneColumn(char32_t) {
    return 1;
}

inline tui::WorkbenchState stateFromText(const std::string& text, int width = 80, int height = 24) {
    return tui::makeWorkbenchState("puzzle.txt", tui::readCipherText(text, oneColumn), width,
                                   height);
}

inline tui::KeyEvent key(tui::KeyKind kind, char32_t ch = 0) {
    tui::KeyEvent event;
    event.kind = kind;
    event.ch = ch;
    return event;
}
inline tui::KeyEvent letter(char c) {
    return key(tui::KeyKind::Character, static_cast<char32_t>(c));
}
inline tui::KeyEvent ctrl(char c) {
    return key(tui::KeyKind::Control, static_cast<char32_t>(c));
}
inline tui::KeyEvent click(int row, int column) {
    tui::KeyEvent event = key(tui::KeyKind::Click);
    event.row = row;
    event.column = column;
    return event;
}

inline void typeText(tui::WorkbenchState& state, const std::string& text) {
    for (const char c : text) {
        tui::handleKey(state, letter(c));
    }
}

// Runs the word list read that the state asks for to its end, through the key loop's job.
inline void finishListRead(tui::WorkbenchState& state) {
    tui::ListJob job(-1);
    tui::runListJob(state, job);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (job.running() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    tui::runListJob(state, job);
}

// A key, and then the word list it asked for read.
inline void press(tui::WorkbenchState& state, const tui::KeyEvent& event) {
    tui::handleKey(state, event);
    finishListRead(state);
}

// The key as 26 characters, '.' for a letter not solved.
inline std::string keyText(const tui::Key& key) {
    std::string out;
    for (const char c : key) {
        out += c == tui::noLetter ? '.' : c;
    }
    return out;
}

inline tui::CellGrid drawn(const tui::WorkbenchState& state) {
    tui::CellGrid grid;
    tui::drawScreen(state, grid);
    return grid;
}

inline std::vector<std::string> screenRows(const tui::WorkbenchState& state) {
    const tui::CellGrid grid = drawn(state);
    std::vector<std::string> rows;
    for (int row = 0; row < grid.height(); ++row) {
        rows.push_back(grid.rowText(row));
    }
    return rows;
}

// The cipher letter under the cursor.
inline char atCursor(const tui::WorkbenchState& state) {
    return tui::cursorLetter(state);
}

} // namespace kwtest
