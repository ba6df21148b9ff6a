// Save: the decipherment appended as one line to solution.sln.
#include "platform/dos_file.h"
#include "workbench/commands/command_table.h"
#include "workbench/commands/key_editing.h"
#include "workbench/core/lines.h"

#include <cstddef>
#include <memory>

namespace workbench {

namespace {

bool appendLine(const char* plainText, int textLength) {
    // The file's 64 KB buffer lives on the heap for the one append.
    const auto solutionFile = std::make_unique<platform::DosFile>();
    if (!platform::dosOpenAppend(*solutionFile, "solution.sln")) {
        return false;
    }
    bool written =
        platform::dosWrite(*solutionFile, plainText, static_cast<std::size_t>(textLength));
    written = platform::dosPutc(*solutionFile, '\n') && written;
    return platform::dosClose(*solutionFile) && written;
}

} // namespace

bool saveSolution(const char* plainText, int textLength) {
    if (appendLine(plainText, textLength)) {
        return true;
    }
    showNoticeAndWait("*** Unable to save solution.sln ***");
    return false;
}

LoopStep runSave(SolverState& state) {
    saveSolution(state.plainText.data(), state.textLength);
    return LoopStep::Continue;
}

} // namespace workbench
