#include "workbench/core/solver_state.h"

#include "workbench/core/statistics.h"

#include <cstring>

void initSolverState(SolverState& state, const char* argument) {
    state = SolverState{};
    if (argument != nullptr) {
        const std::size_t length = std::min(std::strlen(argument), std::size_t{fileNameCapacity});
        std::memcpy(state.fileName.data(), argument, length);
        state.fileName[length] = '\0';
    }
    state.keyTable.fill(' ');
    state.plainText.fill(' ');
    state.textLength = textCapacity;
    zeroCounts(state.letterCount, state.letterOrder);
    zeroCounts(state.firstCount, state.firstOrder);
    zeroCounts(state.lastCount, state.lastOrder);
    zeroCounts(state.singleCount, state.singleOrder);
    zeroCounts(state.contactTotal, state.contactOrder);
    state.selectedCipher = ' ';
    state.selectedPlain = ' ';
    state.ideasTolerance = 1.0f;
}
