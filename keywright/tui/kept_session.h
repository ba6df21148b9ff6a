// The workbench's kept session: the key of its text read back when it starts, saved as it
// changes, and what went wrong said on the status line. Nothing is written that this run did
// not change; a file that changed on disk since it was read, or a text open in another run,
// is said and never overwritten (this run's key goes to the conflict file beside it); a
// --fresh run starts empty with the kept key one Ctrl-Z away, and keeps it as the earlier
// file before its first save replaces it.
#pragma once

#include "keywright/session/session_saver.h"
#include "keywright/session/session_store.h"
#include "keywright/tui/workbench_state.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace tui {

constexpr const char* noSessionMessage =
    "No session kept: set HOME or XDG_STATE_HOME to an absolute path";

class KeptSession {
  public:
    // The session of the text of hash and size in directory, read into state (unless fresh:
    // then the key starts empty and Ctrl-Z brings back the kept one).
    KeptSession(const std::filesystem::path& directory, std::uint64_t hash, std::size_t size,
                bool fresh, WorkbenchState& state, int wakeFd);
    // Saves when the key changed since the last save, and says what went wrong.
    void afterKeys(WorkbenchState& state);
    // Saves the key and the cursor's place if this run changed them, and waits for the
    // writer. A line to print once the terminal is given back when that save went wrong.
    std::optional<std::string> finish(const WorkbenchState& state);

  private:
    std::string content(const WorkbenchState& state) const;
    void saveIfChanged(const WorkbenchState& state);

    std::uint64_t hash_;
    std::size_t size_;
    session::SessionStore store_;
    std::unique_ptr<session::SessionSaver> saver_;
    std::string handed_; // the content last given to the saver, or the state's at the start
    std::uint64_t savedVersion_ = 0;
};

// What the status line says of a save that did not write.
std::string saveReportText(const session::SaveReport& report);

} // namespace tui
