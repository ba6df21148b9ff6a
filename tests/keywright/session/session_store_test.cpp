/*
 * Runs SessionStore and SessionSaver on real files in a temporary directory. A store loads first,
 * and its later save is judged against what that load saw: it replaces the file, leaves it alone,
 * or puts the key in a conflict file when the session was changed or is in use by another store.
 * Other tests cover the lock between two stores, the copy of the earlier key, the clearing of
 * temporary files left by ended processes, and how the saver reports repeated failures.
 */
#include "keywright/session/session_saver.h"
#include "keywright/session/session_store.h"
#include "tests/support/temp_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using session::SaveOutcome;
using session::SessionError;
using session::SessionStore;

constexpr std::uint64_t hash = 0x00000000000000abULL;
constexpr std::size_t size = 12;

// Sessions made here differ only in the plain letter given to Q, so one letter is enough to name a
// whole file content in the tests.
std::string sessionWith(char plain) {
    session::SavedSession session;
    model::assignLetter(session.key, 'Q', plain);
    return session::formatSession(hash, size, session);
}

struct Store : ::testing::Test {
    // Must stay declared before path, whose initializer uses it.
    testing_support::TempDir dir;
    std::filesystem::path path = session::sessionPath(dir.path(), hash);
    // Only the file name of the given path is used, so it must lie directly in dir.
    std::string read(const std::filesystem::path& at) const {
        return dir.read(at.filename().string());
    }
    // Writes without going through a store, so a store that has already loaded knows nothing of
    // the change, as if another program had made it.
    void writeBehindItsBack(const std::string& content) const {
        SessionError error;
        ASSERT_EQ(session::writeSessionFile(path, content, error), session::SessionWrite::Written);
    }
};

TEST_F(Store, ASaveReplacesOnlyWhatThisRunRead) {
    struct Case {
        const char* what;
        const char* before;    // the file when the run reads it, or null for none
        const char* meanwhile; // written by someone else after the read, or null
        SaveOutcome expected;
        const char* after; // the session file after the save
    };
    const std::string e = sessionWith('e');
    const std::string t = sessionWith('t');
    const std::string a = sessionWith('a');
    // Every case saves t. In the last one the file is written again after the read but with the
    // same e, and the save goes through: what counts is the content, not that someone wrote.
    const Case cases[] = {
        {"no file yet", nullptr, nullptr, SaveOutcome::Written, "t"},
        {"the file as read", "e", nullptr, SaveOutcome::Written, "t"},
        {"the same content again", "t", nullptr, SaveOutcome::Unchanged, "t"},
        {"changed since read", "e", "a", SaveOutcome::ChangedOnDisk, "a"},
        {"made since read", nullptr, "a", SaveOutcome::ChangedOnDisk, "a"},
        {"changed back to what was read", "e", "e", SaveOutcome::Written, "t"},
    };
    // Turns a case's letter into the full session text. The std::string is needed because == on
    // two char pointers would compare addresses.
    const auto content = [&](const char* which) {
        return std::string(which) == "e" ? e : std::string(which) == "t" ? t : a;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one directory, so the session and conflict files of the case before must
        // go; remove does not mind a missing file.
        std::filesystem::remove(path);
        std::filesystem::remove(std::filesystem::path(path.string() + ".conflict"));
        if (c.before != nullptr) {
            writeBehindItsBack(content(c.before));
        }
        // Made inside the loop, so the store of one case is destroyed, and its lock with it,
        // before the next case begins.
        SessionStore store(path);
        session::SavedSession ignored;
        store.load(hash, size, ignored);
        if (c.meanwhile != nullptr) {
            writeBehindItsBack(content(c.meanwhile));
        }
        SessionError error;
        EXPECT_EQ(store.save(t, error), c.expected) << error.reason;
        EXPECT_EQ(read(path), content(c.after));
        // A refused save must not lose the key: t goes to the conflict file, and the error names
        // that file.
        if (c.expected == SaveOutcome::ChangedOnDisk) {
            EXPECT_EQ(read(store.conflictPath()), t) << "this run's key is kept aside";
            EXPECT_EQ(error.where, store.conflictPath());
        } else {
            EXPECT_FALSE(std::filesystem::exists(store.conflictPath()));
        }
    }
}

TEST_F(Store, AnUnchangedSaveWritesNothing) {
    writeBehindItsBack(sessionWith('e'));
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    SessionStore store(path);
    session::SavedSession saved;
    ASSERT_EQ(store.load(hash, size, saved), session::SessionLoad::Restored);
    SessionError error;
    EXPECT_EQ(store.save(sessionWith('e'), error), SaveOutcome::Unchanged);
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    // A save that put a new file in place of the old one would normally give the path another
    // inode, even with equal bytes.
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
}

TEST_F(Store, ASecondRunOnTheTextIsToldAndKeepsItsKeyAside) {
    writeBehindItsBack(sessionWith('e'));
    // Held by pointer so that the first run can be ended in the middle of the test. Both stores
    // live in one process, so the lock has to tell stores apart and not just processes.
    auto first = std::make_unique<SessionStore>(path);
    session::SavedSession saved;
    first->load(hash, size, saved);
    EXPECT_FALSE(first->inUseElsewhere());
    SessionStore second(path);
    second.load(hash, size, saved);
    EXPECT_TRUE(second.inUseElsewhere());
    SessionError error;
    EXPECT_EQ(second.save(sessionWith('t'), error), SaveOutcome::InUse);
    EXPECT_EQ(read(path), sessionWith('e'));
    EXPECT_EQ(read(second.conflictPath()), sessionWith('t'));
    // The first saves and ends: the second may no longer write over what the first wrote.
    EXPECT_EQ(first->save(sessionWith('a'), error), SaveOutcome::Written);
    first.reset();
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".lock")) << "the lock is removed";
    // With the lock free, this save gets it, but the file now holds a where the second run had
    // read e. Getting the lock alone does not permit the write.
    EXPECT_EQ(second.save(sessionWith('t'), error), SaveOutcome::ChangedOnDisk);
    EXPECT_EQ(read(path), sessionWith('a'));
    EXPECT_FALSE(second.inUseElsewhere()) << "the lock is the second's now";
}

TEST_F(Store, AnIdleFirstRunLeavesTheSecondFreeToSave) {
    writeBehindItsBack(sessionWith('e'));
    session::SavedSession saved;
    auto first = std::make_unique<SessionStore>(path);
    first->load(hash, size, saved);
    SessionStore second(path);
    second.load(hash, size, saved);
    // The first run ends without saving, so the file still holds the e that the second run read,
    // and its save may replace it.
    first.reset();
    SessionError error;
    EXPECT_EQ(second.save(sessionWith('t'), error), SaveOutcome::Written);
    EXPECT_EQ(read(path), sessionWith('t'));
}

TEST_F(Store, TheEarlierKeyIsKeptBeforeTheFirstWriteOverIt) {
    writeBehindItsBack(sessionWith('e'));
    SessionStore store(path);
    session::SavedSession saved;
    store.load(hash, size, saved);
    store.keepEarlierBeforeFirstWrite();
    SessionError error;
    ASSERT_EQ(store.save(sessionWith('t'), error), SaveOutcome::Written);
    // This second save replaces the run's own t. Were the copy made at every write, the earlier
    // file would now hold t instead of e.
    ASSERT_EQ(store.save(sessionWith('a'), error), SaveOutcome::Written);
    EXPECT_EQ(read(path), sessionWith('a'));
    EXPECT_EQ(read(store.earlierPath()), sessionWith('e')) << "the earlier key, not the run's";
    EXPECT_EQ(session::loadSession(store.earlierPath(), hash, size, saved),
              session::SessionLoad::Restored);
}

// A process number that was in use and is no more.
pid_t endedProcess() {
    // The child leaves by _exit, so it runs none of the test program's exit handlers. Waiting for
    // it matters too: an unreaped child keeps its process number and would still look alive.
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST_F(Store, TemporaryFilesOfEndedRunsAreRemoved) {
    const std::string ended = std::to_string(endedProcess());
    const std::string running = std::to_string(::getppid());
    const std::string own = std::to_string(::getpid());
    struct Case {
        std::string name;
        bool removed;
    };
    // Two files go: both belong to a session or its conflict file and end in the number of a
    // process that is gone. The others stay because the process is running, the name is not a
    // session's, or no whole number follows tmp.
    const Case cases[] = {
        {"00000000000000ab.session.tmp" + ended, true},
        {"00000000000000ab.session.conflict.tmp" + ended, true},
        {"00000000000000ab.session.tmp" + running, false},
        {"00000000000000ab.session.tmp" + own, false},
        {"00000000000000ab.session", false},
        {"notes.tmp" + ended, false},
        {"00000000000000ab.session.tmp", false},
        {"00000000000000ab.session.tmp12x", false},
    };
    for (const Case& c : cases) {
        dir.write(c.name, "x");
    }
    EXPECT_EQ(session::removeLeftoverTemporaries(dir.path()), 2);
    for (const Case& c : cases) {
        EXPECT_EQ(std::filesystem::exists(dir.file(c.name)), !c.removed) << c.name;
    }
    // A store does it when it opens the text's session.
    dir.write("00000000000000cd.session.tmp" + ended, "x");
    // Constructing the store is enough, without a load, and the leftover belongs to another text
    // (cd, not ab): the whole directory is swept.
    SessionStore store(path);
    EXPECT_FALSE(std::filesystem::exists(dir.file("00000000000000cd.session.tmp" + ended)));
}

TEST_F(Store, TheSaverSaysOnceForARunOfTheSameOutcome) {
    // A session under a regular file: every write fails.
    dir.write("file", "x");
    SessionStore store(std::filesystem::path(dir.file("file")) / "s.session");
    session::SessionSaver saver(store, -1);
    std::optional<session::SaveReport> report;
    saver.save("one");
    // The report may come some time after save returns, so this polls for about a second at most,
    // 500 times 2 ms.
    for (int tries = 0; tries < 500 && !report; ++tries) {
        report = saver.takeReport();
        ::usleep(2000);
    }
    ASSERT_TRUE(report);
    EXPECT_EQ(report->outcome, SaveOutcome::Failed);
    EXPECT_EQ(report->detail.reason, std::strerror(ENOTDIR));
    // The second failure gives no new report, yet lastUnwritten still tells that the key is not on
    // disk. The saver is stopped before looking, so that a report merely on its way is not taken
    // for none.
    saver.save("two");
    saver.stop();
    EXPECT_FALSE(saver.takeReport()) << "the same failure again is not said again";
    ASSERT_TRUE(saver.lastUnwritten());
    EXPECT_EQ(saver.lastUnwritten()->outcome, SaveOutcome::Failed);
}

} // namespace
