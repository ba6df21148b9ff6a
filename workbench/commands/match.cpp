// Match: a cipher word's fitting dictionary words offered as trial keys.
#include "model/pattern.h"
#include "workbench/commands/command_table.h"
#include "workbench/match/match_command.h"

namespace workbench {

LoopStep runMatch(SolverState& state) {
    char patternText[model::patternBufferSize] = {};
    if (matchCommand(patternText, static_cast<int>(model::longestPattern), state.cipherText.data(),
                     state.plainText.data(), state.keyTable, state.textLength)) {
        forgetSelection(state);
    }
    return LoopStep::Continue;
}

} // namespace workbench
