// The workbench's kept session on a real directory: what a run reads back, what it writes,
// and what it says.
#include "keywright/session/session_file.h"
#include "keywright/tui/kept_session.h"
#include "tests/keywright/tui/workbench_fixture.h"
#include "tests/support/temp_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace {

const std::string puzzle = "QXZ QX ZZQ.\n";
// Must stand after puzzle, from which it is computed: objects at namespace scope are initialised
// in the order they are defined in the file.
const std::uint64_t hash = session::contentHash(puzzle);

// The session file lives in a directory made anew for each test. dir stands before path because
// members are initialised in order of declaration, and path is built from dir.
struct KeptSessionTest : ::testing::Test {
    testing_support::TempDir dir;
    std::filesystem::path path = session::sessionPath(dir.path(), hash);

    // One run: the state read back, keys typed, then the end of the run. The run's status
    // line before the keys is given back through said.
    tui::WorkbenchState run(bool fresh, const std::string& typed, std::string* said = nullptr,
                            std::optional<std::string>* atEnd = nullptr) {
        tui::WorkbenchState state = kwtest::stateFromText(puzzle);
        // The constructor works on state itself: it puts the kept key back, unless fresh is set,
        // and leaves its message in the status line. That message is copied before the keys are
        // typed, since typing writes its own.
        tui::KeptSession session(dir.path(), hash, puzzle.size(), fresh, state, -1);
        if (said != nullptr) {
            *said = state.status;
        }
        kwtest::typeText(state, typed);
        session.afterKeys(state);
        const std::optional<std::string> unsaved = session.finish(state);
        if (atEnd != nullptr) {
            *atEnd = unsaved;
        }
        return state;
    }
    // Loads the file without going through a KeptSession, so a test sees what is on disk. A failed
    // load marks the test failed but does not stop it.
    std::string keptKey() const {
        session::SavedSession saved;
        EXPECT_EQ(session::loadSession(path, hash, puzzle.size(), saved),
                  session::SessionLoad::Restored);
        return kwtest::keyText(saved.key);
    }
};

// The first run types three letters and so creates the file. The later runs type nothing, one with
// the key restored and one fresh, and must leave that file in place; an idle fresh run therefore
// does not cost the user the earlier key.
TEST_F(KeptSessionTest, AnIdleRunWritesNothing) {
    run(false, "the");
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    for (const bool fresh : {false, true}) {
        std::optional<std::string> atEnd;
        run(fresh, "", nullptr, &atEnd);
        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        // A file renamed over the old one has another inode number even when its content is the
        // same.
        EXPECT_EQ(after.st_ino, before.st_ino) << "fresh " << fresh << ": the file was replaced";
        EXPECT_FALSE(atEnd) << *atEnd;
    }
    EXPECT_EQ(keptKey(), "................t......h.e");
    std::string said;
    run(false, "", &said);
    EXPECT_NE(said.find("last session is back"), std::string::npos) << said;
}

TEST_F(KeptSessionTest, AFreshRunKeepsTheEarlierKeyWithinReach) {
    run(false, "the");
    std::string said;
    tui::WorkbenchState state = kwtest::stateFromText(puzzle);
    {
        tui::KeptSession session(dir.path(), hash, puzzle.size(), true, state, -1);
        EXPECT_EQ(kwtest::keyText(state.key), "..........................");
        EXPECT_NE(state.status.find("Ctrl-Z brings back"), std::string::npos) << state.status;
        // The earlier key is a step of the undo history. Ctrl-Z restores it and Ctrl-Y returns to
        // the empty key, so the letter typed next goes into a key without t, h and e.
        tui::handleKey(state, kwtest::ctrl('Z'));
        EXPECT_EQ(kwtest::keyText(state.key), "................t......h.e");
        tui::handleKey(state, kwtest::ctrl('Y'));
        kwtest::typeText(state, "a");
        session.afterKeys(state);
        session.finish(state);
    }
    EXPECT_EQ(keptKey(), "................a.........");
    session::SavedSession earlier;
    ASSERT_EQ(session::loadSession(path.string() + ".earlier", hash, puzzle.size(), earlier),
              session::SessionLoad::Restored);
    EXPECT_EQ(kwtest::keyText(earlier.key), "................t......h.e");
}

TEST_F(KeptSessionTest, TwoRunsOnOneTextKeepBothKeys) {
    run(false, "t");
    tui::WorkbenchState first = kwtest::stateFromText(puzzle);
    tui::WorkbenchState second = kwtest::stateFromText(puzzle);
    // Held by pointer so that the first session can end, at the reset below, while the second is
    // still open.
    auto firstSession =
        std::make_unique<tui::KeptSession>(dir.path(), hash, puzzle.size(), false, first, -1);
    tui::KeptSession secondSession(dir.path(), hash, puzzle.size(), false, second, -1);
    EXPECT_NE(second.status.find("another run"), std::string::npos) << second.status;
    kwtest::typeText(first, "he");
    firstSession->afterKeys(first);
    EXPECT_FALSE(firstSession->finish(first));
    firstSession.reset();
    kwtest::typeText(second, "o");
    // With equal keys the checks below could not tell whose key each file holds.
    ASSERT_NE(second.key, first.key);
    const std::optional<std::string> atEnd = secondSession.finish(second);
    ASSERT_TRUE(atEnd);
    EXPECT_EQ(atEnd->rfind("Changed on disk since read; key kept in ", 0), 0u) << *atEnd;
    EXPECT_NE(atEnd->find(path.string() + ".conflict"), std::string::npos) << *atEnd;
    EXPECT_EQ(keptKey(), kwtest::keyText(first.key)) << "the first run's key";
    session::SavedSession aside;
    ASSERT_EQ(session::loadSession(path.string() + ".conflict", hash, puzzle.size(), aside),
              session::SessionLoad::Restored);
    EXPECT_EQ(aside.key, second.key) << "the second run's key";
}

TEST_F(KeptSessionTest, AFailedSaveSaysWhyBeforeWhere) {
    dir.write("file", "x");
    tui::WorkbenchState state = kwtest::stateFromText(puzzle);
    // The parent of the state directory is a regular file, so the directory cannot be made. The
    // session still starts and takes keys, and finish returns the system's reason followed by the
    // path.
    tui::KeptSession session(std::filesystem::path(dir.file("file")) / "state", hash, puzzle.size(),
                             false, state, -1);
    kwtest::typeText(state, "t");
    session.afterKeys(state);
    const std::optional<std::string> atEnd = session.finish(state);
    ASSERT_TRUE(atEnd);
    EXPECT_EQ(*atEnd, "Session not saved: Not a directory: " + dir.file("file/state"));
}

} // namespace
