// Reading the workbench's screen in a tmux pane: polling for a condition, and the plaintext
// letter the key row shows under a cipher letter.
#pragma once

#include "tests/e2e/support/tmux_session.h"

#include <chrono>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace e2e {

// Polls until condition holds (at most timeoutMs); false on timeout.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return condition();
}

// The plaintext letter shown under cipher letter `cipher` in the key row (row 2), or '?'
// when the row cannot be read.
inline char keyLetterOf(const TmuxSession& tmux, char cipher) {
    static const std::string keyLabel = "PLAIN TEXT     : ";
    const std::string row = tmux.row(2);
    const std::size_t at = row.find(keyLabel);
    const std::size_t column = at + keyLabel.size() + 2 * static_cast<std::size_t>(cipher - 'A');
    return at == std::string::npos || column >= row.size() ? '?' : row[column];
}

// The blank-separated words of a text (such as the output of stty -a).
inline std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;) {
        out.push_back(word);
    }
    return out;
}

} // namespace e2e
