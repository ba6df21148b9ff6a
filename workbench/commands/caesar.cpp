// Caesar: the 25 shifted and the 26 reversed alphabets tried as the key in turn.
#include "model/key.h"
#include "workbench/commands/command_table.h"
#include "workbench/commands/key_editing.h"
#include "workbench/core/keys.h"
#include "workbench/core/lines.h"
#include "workbench/core/main_screen.h"
#include "workbench/core/screen_layout.h"

namespace workbench {

// The sweep edits the caller's key and decipherment directly, so there is no earlier key to go
// back to once it has begun.
void caesarSweep(KeyTable& keyTable, const char* cipherText, char* plainText, int textLength) {
    for (int step = model::firstCaesarStep; step <= model::lastCaesarStep; ++step) {
        keyTable = model::caesarKey(step);
        model::applyKey(textLength, cipherText, plainText, keyTable);
        showKeyAndPlain(keyTable, textLength, plainText);
        centreLine(commandRow, "Continue = space bar,  abort = any other key", attribute::normal);
        // The key press is read after drawing, so stopping keeps the alphabet on the screen as the
        // key.
        if (readKeyByte() != ' ') {
            return;
        }
    }
}

LoopStep runCaesar(SolverState& state) {
    caesarSweep(state.keyTable, state.cipherText.data(), state.plainText.data(), state.textLength);
    // A pair left from an earlier Select would be substituted again when the next report ends,
    // over the new key's decipherment.
    forgetSelection(state);
    return LoopStep::Continue;
}

} // namespace workbench
