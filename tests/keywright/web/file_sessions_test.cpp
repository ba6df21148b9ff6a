/*
 * Runs a browser tab's puzzle and a terminal against the same session file. The tab's changes go
 * from Puzzle through BackgroundStore to FileSessionStore and so to the disk, while the helpers
 * read and write the file directly as the terminal does. Because the background write comes later,
 * flush() has to stand between a change in the tab and a look at the file. The view that change()
 * fills in carries the version the next change must give.
 */
#include "keywright/session/session_file.h"
#include "keywright/web/background_store.h"
#include "keywright/web/file_session_store.h"
#include "keywright/web/puzzle.h"
#include "tests/support/temp_file.h"

#include <gtest/gtest.h>

namespace {

using web::KeyChange;
using web::KeyOp;
using web::PuzzleView;

constexpr const char* text = "QEB NRFZH YOLTK CLU\n";

// The terminal workbench keeping a key for the text, as it writes its session file.
void keepInTerminal(const std::filesystem::path& folder, const model::KeyTable& key) {
    // The hash of the text both names the file and goes into it, together with the text's size.
    // terminalKey must use the same two values to find the session again.
    const std::uint64_t hash = session::contentHash(text);
    session::SessionError error;
    ASSERT_EQ(session::writeSessionFile(
                  session::sessionPath(folder, hash),
                  session::formatSession(hash, std::string_view(text).size(), {key, 0}), error),
              session::SessionWrite::Written)
        << error.reason;
}

model::KeyTable terminalKey(const std::filesystem::path& folder) {
    const std::uint64_t hash = session::contentHash(text);
    session::SavedSession saved;
    EXPECT_EQ(session::loadSession(session::sessionPath(folder, hash), hash,
                                    std::string_view(text).size(), saved),
              session::SessionLoad::Restored);
    return saved.key;
}

model::KeyTable keyWith(char cipher, char plain) {
    model::KeyTable key = model::emptyKey();
    model::assignLetter(key, cipher, plain);
    return key;
}

TEST(FileSessions, ATabAndATerminalNeverLoseEachOthersKeys) {
    testing_support::TempDir dir;
    const std::filesystem::path folder = dir.path() + "/keywright";
    // The terminal's key has to be on disk before the tab's first view, which is expected to start
    // from it.
    keepInTerminal(folder, keyWith('Q', 't'));
    web::FileSessionStore files(folder);
    web::BackgroundStore store(files);
    web::Puzzle puzzle("id", "", text, store);

    // The tab goes on from the terminal's key, and the terminal reads the tab's.
    PuzzleView view = puzzle.view();
    EXPECT_EQ(view.key, keyWith('Q', 't'));
    // The change names the version it was made on, here the one just viewed.
    KeyChange change{KeyOp::Assign, 'E', 'h', {}, {}, view.version, {}};
    ASSERT_EQ(puzzle.change(change, view), web::ChangeOutcome::Changed);
    store.flush();
    model::KeyTable both = keyWith('Q', 't');
    model::assignLetter(both, 'E', 'h');
    EXPECT_EQ(terminalKey(folder), both);

    // The terminal keeps another key: the tab's next change is not written over it.
    keepInTerminal(folder, keyWith('B', 'e'));
    // The version given is the tab's latest, so it is the changed file, not an old view, that
    // makes this change stale.
    change = {KeyOp::Assign, 'N', 'q', {}, {}, view.version, {}};
    EXPECT_EQ(puzzle.change(change, view), web::ChangeOutcome::Stale);
    store.flush();
    EXPECT_EQ(terminalKey(folder), keyWith('B', 'e'));
    EXPECT_EQ(view.key, keyWith('B', 'e'));
    EXPECT_TRUE(view.warning);
    // The tab's own key is one undo away, and undoing keeps it for the terminal.
    change = {KeyOp::Undo, 0, 0, {}, {}, view.version, {}};
    ASSERT_EQ(puzzle.change(change, view), web::ChangeOutcome::Changed);
    // The undo brings back Q=t and E=h without N=q, since the refused change never entered the
    // tab's key.
    EXPECT_EQ(view.key, both);
    store.flush();
    EXPECT_EQ(terminalKey(folder), both);
}

TEST(FileSessions, WithoutAFolderNothingIsKeptAndTheTabIsTold) {
    web::FileSessionStore files(std::nullopt);
    web::BackgroundStore store(files);
    web::Puzzle puzzle("id", "", text, store);
    PuzzleView view = puzzle.view();
    KeyChange change{KeyOp::Assign, 'E', 'h', {}, {}, view.version, {}};
    puzzle.change(change, view);
    // The first change is answered before its write is tried. Flushing lets that write fail, so
    // the second change can carry the warning.
    store.flush();
    change = {KeyOp::Assign, 'Q', 't', {}, {}, view.version, {}};
    puzzle.change(change, view);
    EXPECT_TRUE(view.warning);
    EXPECT_NE(view.message.find("could not be kept"), std::string::npos) << view.message;
    EXPECT_NE(files.describe().find("No key is kept"), std::string::npos);
}

} // namespace
