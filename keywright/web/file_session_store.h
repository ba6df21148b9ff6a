// The session store of the program: the session files that keywright FILE keeps, one per
// text under the user's state folder, read and written through the sessions library.
#pragma once

#include "keywright/web/session_store.h"

#include <array>
#include <filesystem>
#include <mutex>
#include <optional>

namespace web {

class FileSessionStore : public SessionStore {
  public:
    // The folder from XDG_STATE_HOME or HOME, as the terminal workbench finds it.
    FileSessionStore();
    explicit FileSessionStore(std::optional<std::filesystem::path> folder)
        : folder_(std::move(folder)) {}

    KeptRead read(std::string_view text, KeptKey& kept) override;
    bool write(std::string_view text, const KeptKey& kept, std::string& error) override;
    std::string describe() const override;

  private:
    std::optional<std::filesystem::path> folder_;
    // One write of a text at a time: two would share the temporary file's name. Texts of
    // different hashes are written side by side.
    static constexpr std::size_t writeLocks = 64;
    std::array<std::mutex, writeLocks> writing_;
};

} // namespace web
