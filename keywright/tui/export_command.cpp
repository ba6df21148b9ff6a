// Ctrl-E: the puzzle, its reading and its key written to a file of its own in the working
// directory, named after the cipher file.
#include "keywright/tui/commands.h"
#include "keywright/tui/puzzle_export.h"
#include "model/solution_export.h"

#include <filesystem>
#include <system_error>

namespace tui {

void exportCommand(WorkbenchState& state, const KeyEvent&) {
    const std::string name = model::solutionFileName(state.fileName);
    std::error_code ignored;
    const std::string where = std::filesystem::absolute(name, ignored).lexically_normal().string();
    std::string error;
    switch (writeExport(name, model::solutionText(state.fileName, state.text.lines, state.key),
                        error)) {
    case ExportResult::Written:
        setStatusNaming(state, "Exported to ", where);
        return;
    case ExportResult::NotAnExport:
        setStatusNaming(state, "Not exported: another file has its name: ", where, true);
        return;
    case ExportResult::Failed:
        setStatusNaming(state, "Not exported: " + error + ": ", where, true);
        return;
    }
}

} // namespace tui
