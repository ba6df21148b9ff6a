// A crib in the workbench: a word typed, every place of the text where it fits the letters'
// pattern and the key so far, and the one chosen.
#pragma once

#include "solver/crib.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tui {

struct CribPlaceShown {
    solver::CribPlace place;
    std::size_t firstLetter = 0; // the letter index of its first letter
    std::size_t line = 0;        // its line of the text, from 0
    std::string cipher;          // its cipher letters
};

struct CribPrompt {
    std::string word; // capitals
    std::vector<CribPlaceShown> places;
    std::size_t chosen = 0;
};

} // namespace tui
