// Ctrl-S: the decipherment appended to solution.sln in the working directory.
#include "keywright/tui/commands.h"
#include "keywright/tui/solution_file.h"

#include <filesystem>
#include <system_error>

namespace tui {

// Each save adds another copy at the end of the file.
void saveSolutionCommand(WorkbenchState& state, const KeyEvent&) {
    std::error_code ignored;
    // The full path serves only the status line; the append itself uses the relative name. With
    // the error code passed, a failed lookup gives an empty path instead of throwing.
    const std::filesystem::path where =
        std::filesystem::absolute(solutionFileName, ignored).lexically_normal();
    std::string error;
    if (appendToFile(solutionFileName, decipherment(state.text, state.key), error) !=
        AppendResult::Appended) {
        setStatusNaming(state, "Not saved: " + error + ": ", where.string(), true);
        return;
    }
    setStatusNaming(state, "Saved to ", where.string());
}

} // namespace tui
