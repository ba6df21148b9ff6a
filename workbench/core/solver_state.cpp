/*
 * Puts the whole state record to its starting values, clearing everything first and then setting
 * the fields that need something else.
 */
#include "workbench/core/solver_state.h"

#include <algorithm>
#include <cstring>

namespace workbench {

void initSolverState(SolverState& state, const char* argument) {
    state = SolverState{};
    if (argument != nullptr) {
        // The array is one byte longer than fileNameCapacity, so a name cut at 4096 still has room
        // for its terminator. A null argument leaves the name empty.
        const std::size_t length = std::min(std::strlen(argument), std::size_t{fileNameCapacity});
        std::memcpy(state.fileName.data(), argument, length);
        state.fileName[length] = '\0';
    }
    state.keyTable = model::emptyKey();
    state.plainText.fill(' ');
    state.textLength = textCapacity;
    state.statistics = model::emptyStatistics();
    state.selectedCipher = ' ';
    state.selectedPlain = ' ';
}

} // namespace workbench
