// Letters as the solver counts them: A-Z and a-z alike, 0-25.
#pragma once

namespace solver {

// The letter's index 0-25, or -1 for anything that is not an ASCII letter.
constexpr int letterIndex(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a';
    }
    return -1;
}

} // namespace solver
