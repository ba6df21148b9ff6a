// Letters as the solver counts them: A-Z and a-z alike, 0-25, by the kit's letter classes.
#pragma once

#include "model/letters.h"

namespace solver {

// The letter's index 0-25, or -1 for anything that is not an ASCII letter.
constexpr int letterIndex(char c) {
    return model::isLetter(static_cast<unsigned char>(c)) ? model::letterIndex(c) : -1;
}

} // namespace solver
