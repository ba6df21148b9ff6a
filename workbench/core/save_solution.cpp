// The Save command: the decipherment appended as one line to solution.sln.
#include "workbench/core/key_editing.h"

#include "platform/dos_file.h"
#include "platform/keyboard.h"
#include "screen/screen.h"
#include "workbench/core/lines.h"

#include <cstddef>

namespace {

platform::DosFile solutionFile;

// Opening for append keeps the solutions saved earlier and adds this one after them.
bool appendLine(const char* plainText, int textLength) {
    if (!platform::dosOpenAppend(solutionFile, "solution.sln")) {
        return false;
    }
    bool written =
        platform::dosWrite(solutionFile, plainText, static_cast<std::size_t>(textLength));
    // The call stands left of && so that the line end is attempted even when the text was not
    // fully written.
    written = platform::dosPutc(solutionFile, '\n') && written;
    // Closing also comes first, so a failed write still releases the file, and a failed close
    // counts as a failed save.
    return platform::dosClose(solutionFile) && written;
}

} // namespace

bool saveSolution(const char* plainText, int textLength) {
    if (appendLine(plainText, textLength)) {
        return true;
    }
    setCursorShape(13, 13);
    centreLine(23, "*** Unable to save solution.sln ***", 224);
    platform::readConsoleByte();
    setCursorShape(6, 13);
    return false;
}
