/*
 * Loads the saved key into the workbench at start, hands later changes to a background saver and
 * turns its reports into status text. The constructor loads and restores first, then records the
 * resulting content and key version as the baseline that later saves are compared with. After
 * that, afterKeys saves on key changes and picks up reports, and finish makes the last save and
 * stops the saver.
 */
#include "keywright/tui/kept_session.h"

namespace tui {
namespace {

constexpr const char* restoredMessage =
    "The key of your last session is back (keywright --fresh starts empty)";
constexpr const char* freshMessage =
    "Started empty: Ctrl-Z brings back the key of your last session";
constexpr const char* damagedMessage = "The saved session of this text was damaged and is ignored";
constexpr const char* inUseMessage = "Open in another run too: this run's key will be kept aside";

void restore(WorkbenchState& state, const session::SavedSession& saved, bool fresh) {
    state.key = saved.key;
    if (fresh) {
        // The kept key stands before the first step of this run's history.
        changeKey(state, emptyKey());
        setStatus(state, freshMessage);
        return;
    }
    // A saved place beyond this text's letters is ignored and the cursor stays where it was.
    if (saved.cursor < state.text.letters.size()) {
        state.cursor = saved.cursor;
    }
    followCursor(state);
    setStatus(state, restoredMessage);
}

} // namespace

// The texts for a failed save end ready for the file's path, which callers put after them.
std::string saveReportText(const session::SaveReport& report) {
    switch (report.outcome) {
    case session::SaveOutcome::InUse:
        return "Open in another run; key kept in ";
    case session::SaveOutcome::ChangedOnDisk:
        return "Changed on disk since read; key kept in ";
    case session::SaveOutcome::Failed:
        return "Session not saved: " + report.detail.reason + ": ";
    case session::SaveOutcome::Written:
    case session::SaveOutcome::Unchanged:
        break;
    }
    return "";
}

KeptSession::KeptSession(const std::filesystem::path& directory, std::uint64_t hash,
                         std::size_t size, bool fresh, WorkbenchState& state, int wakeFd)
    : hash_(hash), size_(size), store_(session::sessionPath(directory, hash)) {
    session::SavedSession saved;
    switch (store_.load(hash, size, saved)) {
    case session::SessionLoad::Missing:
        break;
    case session::SessionLoad::Damaged:
        setStatus(state, damagedMessage, true);
        break;
    case session::SessionLoad::Restored:
        restore(state, saved, fresh);
        break;
    }
    if (fresh) {
        store_.keepEarlierBeforeFirstWrite();
    }
    // Checked last, so this warning is set after any message about a restored or damaged session.
    if (store_.inUseElsewhere()) {
        setStatus(state, inUseMessage, true);
    }
    // Taken after the restore, so a run that changes nothing matches handed_ and saves nothing.
    handed_ = content(state);
    savedVersion_ = state.keyVersion;
    saver_ = std::make_unique<session::SessionSaver>(store_, wakeFd);
}

std::string KeptSession::content(const WorkbenchState& state) const {
    return session::formatSession(hash_, size_, {state.key, state.cursor});
}

void KeptSession::saveIfChanged(const WorkbenchState& state) {
    std::string now = content(state);
    // The version only says that the key was touched. A letter typed and undone between two calls,
    // with the cursor back in place, gives equal content and no save.
    if (now != handed_) {
        handed_ = now;
        saver_->save(std::move(now));
    }
}

void KeptSession::afterKeys(WorkbenchState& state) {
    // Moving the cursor leaves keyVersion alone, so a move by itself waits for the next key change
    // or for finish.
    if (state.keyVersion != savedVersion_) {
        savedVersion_ = state.keyVersion;
        saveIfChanged(state);
    }
    if (auto report = saver_->takeReport()) {
        setStatusNaming(state, saveReportText(*report), report->detail.where.string(), true);
    }
}

std::optional<std::string> KeptSession::finish(const WorkbenchState& state) {
    // The cursor's place is kept too, even when the key did not change after it moved.
    saveIfChanged(state);
    saver_->stop(); // the last save is written before the terminal is given back
    // Asked only after stop, so that the outcome of the last save is counted.
    const std::optional<session::SaveReport> problem = saver_->lastUnwritten();
    if (!problem) {
        return std::nullopt;
    }
    return saveReportText(*problem) + problem->detail.where.string();
}

} // namespace tui
