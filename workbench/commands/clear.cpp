// Clear: the key emptied.
#include "model/key.h"
#include "workbench/commands/command_table.h"
#include "workbench/commands/key_editing.h"
#include "workbench/core/main_screen.h"

namespace workbench {

void clearKey(KeyTable& keyTable, char* plainText, int textLength, char& selectedCipher,
              char& selectedPlain) {
    model::clearKeyTable(keyTable);
    model::blankDecipherment(textLength, plainText);
    // With the old pair left standing, endReport would substitute it into the emptied decipherment
    // after the next report, and the text would show a letter that the key no longer has.
    selectedCipher = ' ';
    selectedPlain = ' ';
    showClearedKey(keyTable, textLength, plainText);
}

LoopStep runClear(SolverState& state) {
    clearKey(state.keyTable, state.plainText.data(), state.textLength, state.selectedCipher,
             state.selectedPlain);
    return LoopStep::Continue;
}

} // namespace workbench
