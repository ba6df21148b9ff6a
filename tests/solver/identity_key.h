// The key that reads every letter as itself: with it a plain text is its own cipher text,
// so the right reading of a test text is known.
#pragma once

#include "solver/reading_cost.h"

namespace solver_test {

inline solver::Key identityKey() {
    solver::Key key{};
    for (std::size_t c = 0; c < key.size(); ++c) {
        key[c] = static_cast<std::uint8_t>(c);
    }
    return key;
}

} // namespace solver_test
