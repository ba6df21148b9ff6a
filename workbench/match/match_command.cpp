#include "workbench/match/match_command.h"

#include "platform/keyboard.h"
#include "screen/screen.h"
#include "workbench/core/key_editing.h"
#include "workbench/core/lines.h"
#include "workbench/core/main_screen.h"
#include "workbench/match/dictionary_search.h"
#include "workbench/match/pattern_code.h"
#include "workbench/match/pattern_entry.h"

namespace {
constexpr int codeCapacity = 20;
}

bool matchCommand(char* patternText, int maxLength, const char* cipherText, char* plainText,
                  KeyTable& keyTable, int textLength) {
    if (!promptForPattern(patternText, maxLength)) {
        return false;
    }
    char code[codeCapacity];
    char templ[codeCapacity];
    patternCode(patternText, code);
    knownTemplate(patternText, templ, keyTable);
    bool accepted = false;
    const char outcome = searchDictionary(code, cipherText, plainText, maxLength, keyTable, templ,
                                          patternText, textLength, accepted);
    if (outcome == searchDone) {
        applyKey(textLength, cipherText, plainText, keyTable);
        redrawMainScreen(cipherText, textLength, keyTable, plainText, '\0', '\0');
    } else {
        blankLine(23);
        centreLine(23, "*** File does not exist. ***", 224);
        setCursorShape(13, 13);
        platform::readConsoleByte();
        setCursorShape(6, 13);
    }
    return accepted;
}
