/*
 * Checks the text form of a saved session and how it is kept on disk. What formatSession writes
 * must come back through parseSession for the same hash and size, and damaged or foreign content
 * must be refused without touching the caller's session. The bad contents are made from one good
 * one by text replacement, some with the check line recomputed. The writing tests use a temporary
 * directory, one of them with a small mounted file system that can run full.
 */
#include "keywright/session/session_file.h"
#include "tests/e2e/support/small_file_system.h"
#include "tests/support/temp_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// These sixteen digits appear in the formatted content just as written here; a case below finds
// them there and changes the last one.
constexpr std::uint64_t hash = 0x0123456789abcdefULL;
constexpr std::size_t size = 616;

session::SavedSession sample() {
    session::SavedSession session;
    model::assignLetter(session.key, 'Q', 'e');
    model::assignLetter(session.key, 'X', 't');
    session.cursor = 17;
    return session;
}

// The content with its check line made right again, as a tampering that knows the format
// would leave it.
std::string resealed(const std::string& content) {
    // The hash covers everything before the last check line. The buffer holds the 16 hex digits of
    // a 64-bit value and the closing null.
    const std::size_t check = content.rfind("check ");
    const std::string body = content.substr(0, check);
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx",
                  static_cast<unsigned long long>(session::contentHash(body)));
    return body + "check " + hex + "\n";
}

// Changes the first occurrence only. The text must contain from: otherwise find gives npos and
// replace throws std::out_of_range.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

TEST(SessionFile, RoundTrip) {
    const std::string content = session::formatSession(hash, size, sample());
    session::SavedSession read;
    ASSERT_EQ(session::parseSession(content, hash, size, read), session::SessionRead::Restored);
    EXPECT_EQ(read.key, sample().key);
    EXPECT_EQ(read.cursor, 17u);
}

TEST(SessionFile, DamagedOrForeignContentIsRefused) {
    const std::string good = session::formatSession(hash, size, sample());
    struct Case {
        const char* what;
        std::string content;
    };
    // A resealed case has a check line that fits its body, so the refusal must come from the hash,
    // size, key, cursor or line rules. The key letter changed from e to a is the reverse: the key
    // is still well formed, and only the check line can give it away.
    const Case cases[] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() / 2)},
        {"last line end missing", good.substr(0, good.size() - 1)},
        {"one letter changed", replaced(good, "key ", "kez ")},
        {"a key letter changed without resealing", replaced(good, "e.", "a.")},
        {"another text's hash", resealed(replaced(good, "0123456789abcdef", "0123456789abcdee"))},
        {"another size", resealed(replaced(good, " 616", " 617"))},
        {"one plain letter twice", resealed(replaced(good, ".e", ".t"))},
        {"a capital in the key", resealed(replaced(good, ".e", ".E"))},
        {"a key too short", resealed(replaced(good, "e.", "e"))},
        {"a cursor that is no number", resealed(replaced(good, "cursor 17", "cursor 1x"))},
        {"a line added", resealed(replaced(good, "cursor", "more\ncursor"))},
    };
    for (const Case& c : cases) {
        session::SavedSession read;
        // The sample holds 17, so 99 still standing afterwards shows that the cursor was not
        // filled in before the refusal.
        read.cursor = 99;
        EXPECT_EQ(session::parseSession(c.content, hash, size, read), session::SessionRead::Damaged)
            << c.what;
        EXPECT_EQ(read.cursor, 99u) << c.what << ": nothing is taken from a damaged file";
    }
}

TEST(SessionFile, Directory) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected; // empty for none
    };
    // An absolute xdg wins over home. Unset, empty or relative, it is passed over for .local/state
    // under home, and when home is not absolute either there is no directory at all.
    const Case cases[] = {
        {"/state", "/home/u", "/state/keywright"},
        {nullptr, "/home/u", "/home/u/.local/state/keywright"},
        {"relative/state", "/home/u", "/home/u/.local/state/keywright"},
        {"", "/home/u", "/home/u/.local/state/keywright"},
        {nullptr, nullptr, ""},
        {nullptr, "relative", ""},
    };
    for (const Case& c : cases) {
        const auto dir = session::sessionDirectory(c.xdg, c.home);
        EXPECT_EQ(dir ? dir->string() : "", c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

TEST(SessionFile, WrittenThroughTheDirectoriesItNeeds) {
    testing_support::TempDir dir;
    // Neither a nor b exists yet, so the first write has to make both; the second then finds a
    // file to replace.
    const std::filesystem::path path =
        session::sessionPath(std::filesystem::path(dir.path()) / "a" / "b", hash);
    session::SessionError error;
    ASSERT_EQ(session::writeSessionFile(path, "first\n", error), session::SessionWrite::Written)
        << error.reason;
    ASSERT_EQ(session::writeSessionFile(path, "second\n", error), session::SessionWrite::Written)
        << error.reason;
    EXPECT_EQ(dir.read("a/b/" + path.filename().string()), "second\n");
    // Nothing but the session is left in its directory.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(path.parent_path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST(SessionFile, AFailedWriteKeepsTheLastGoodOne) {
    testing_support::TempDir dir;
    e2e::SmallFileSystem small(dir.file("small"));
    if (!small.mounted()) {
        GTEST_SKIP() << "a small file system needs root";
    }
    const std::filesystem::path path = session::sessionPath(small.path(), hash);
    const std::string good = session::formatSession(hash, size, sample());
    session::SessionError error;
    ASSERT_EQ(session::writeSessionFile(path, good, error), session::SessionWrite::Written);
    // 256 KiB has to be more than the small file system can hold, while the good session before it
    // still fits.
    const std::string huge(256 * 1024, 'x');
    EXPECT_EQ(session::writeSessionFile(path, huge, error), session::SessionWrite::Failed);
    EXPECT_NE(error.reason.find("No space"), std::string::npos) << error.reason;
    std::ifstream in(path);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, good);
}

} // namespace
