/*
 * Keeps one session file per text, found by a hash of the text's content. Reading and writing
 * derive the same path from that hash and hand on the text's size with it; without a folder,
 * reading finds nothing and writing fails with a reason.
 */
#include "keywright/web/file_session_store.h"

#include "keywright/session/session_file.h"

#include <cstdlib>

namespace web {

FileSessionStore::FileSessionStore()
    : folder_(session::sessionDirectory(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"))) {}

KeptRead FileSessionStore::read(std::string_view text, KeptKey& kept) {
    if (!folder_) {
        return KeptRead::None;
    }
    const std::uint64_t hash = session::contentHash(text);
    session::SavedSession saved;
    switch (session::loadSession(session::sessionPath(*folder_, hash), hash, text.size(), saved)) {
    case session::SessionLoad::Missing:
        return KeptRead::None;
    case session::SessionLoad::Damaged:
        return KeptRead::Damaged;
    case session::SessionLoad::Restored:
        // The caller's key is set on this path alone; after any other outcome it is as it was.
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
    const std::uint64_t hash = session::contentHash(text);
    const std::string content = session::formatSession(hash, text.size(), {kept.key, kept.cursor});
    // The same hash gives the same lock. Different texts may share one and then wait for each
    // other: hashes 66 and 130 both leave 2 when divided by 64.
    const std::lock_guard lock(writing_[hash % writeLocks]);
    session::SessionError failure;
    if (session::writeSessionFile(session::sessionPath(*folder_, hash), content, failure) ==
        session::SessionWrite::Written) {
        return true;
    }
    // The reason is followed by the path it concerns, in brackets.
    error = failure.reason + " (" + failure.where.string() + ")";
    return false;
}

std::string FileSessionStore::describe() const {
    if (!folder_) {
        return "No key is kept between runs: neither XDG_STATE_HOME nor HOME is an absolute path";
    }
    return "The keys are kept in " + folder_->string();
}

} // namespace web
