#include "keywright/web/file_session_store.h"

#include "keywright/session/session_file.h"

#include <cstdlib>

namespace keywright::web {

FileSessionStore::FileSessionStore()
    : folder_(sessions::sessionDirectory(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"))) {}

KeptRead FileSessionStore::read(std::string_view text, KeptKey& kept) {
    if (!folder_) {
        return KeptRead::None;
    }
    const std::uint64_t hash = sessions::contentHash(text);
    sessions::SavedSession saved;
    switch (
        sessions::loadSession(sessions::sessionPath(*folder_, hash), hash, text.size(), saved)) {
    case sessions::SessionLoad::Missing:
        return KeptRead::None;
    case sessions::SessionLoad::Damaged:
        return KeptRead::Damaged;
    case sessions::SessionLoad::Restored:
        kept = {saved.key, saved.cursor};
        return KeptRead::Found;
    }
    return KeptRead::Damaged;
}

bool FileSessionStore::write(std::string_view text, const KeptKey& kept, std::string& error) {
    if (!folder_) {
        error = "no session folder: HOME is not an absolute path";
        return false;
    }
    const std::uint64_t hash = sessions::contentHash(text);
    const std::string content = sessions::formatSession(hash, text.size(), {kept.key, kept.cursor});
    const std::lock_guard lock(writing_[hash % writeLocks]);
    sessions::SessionError failure;
    if (sessions::writeSessionFile(sessions::sessionPath(*folder_, hash), content, failure) ==
        sessions::SessionWrite::Written) {
        return true;
    }
    error = failure.reason + " (" + failure.where.string() + ")";
    return false;
}

std::string FileSessionStore::describe() const {
    if (!folder_) {
        return "No key is kept between runs: neither XDG_STATE_HOME nor HOME is an absolute path";
    }
    return "The keys are kept in " + folder_->string();
}

} // namespace keywright::web
