/*
 * Puts different things at a session's path and checks how loadSession classes each: missing,
 * restored or damaged. Each case clears the path, makes its own object there and loads with the
 * same hash and size, so only what stands at the path differs.
 */
#include "keywright/session/session_file.h"
#include "tests/support/temp_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>

namespace {

constexpr std::uint64_t hash = 0x00000000000000abULL;
constexpr std::size_t size = 12;

void writeFile(const std::string& path, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the load reads the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(SessionLoad, WhatStandsAtThePlace) {
    testing_support::TempDir dir;
    session::SavedSession good;
    model::assignLetter(good.key, 'Q', 'e');
    const std::string content = session::formatSession(hash, size, good);
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
        session::SessionLoad expected;
    };
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a
    // plain open would hang the test.
    const Case cases[] = {
        {"nothing", [](const std::string&) {}, session::SessionLoad::Missing},
        {"the session", [&](const std::string& path) { writeFile(path, content); },
         session::SessionLoad::Restored},
        {"a FIFO, without waiting",
         [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         session::SessionLoad::Damaged},
        {"a directory", [](const std::string& path) { std::filesystem::create_directory(path); },
         session::SessionLoad::Damaged},
        {"the session with more after it",
         [&](const std::string& path) { writeFile(path, content + std::string(8192, '\n')); },
         session::SessionLoad::Damaged},
    };
    const std::string path = session::sessionPath(dir.path(), hash).string();
    for (const Case& c : cases) {
        // Clears a directory as well as a file, and does nothing when the path is already empty.
        std::filesystem::remove_all(path);
        c.make(path);
        session::SavedSession read;
        EXPECT_EQ(session::loadSession(path, hash, size, read), c.expected) << c.what;
        if (c.expected == session::SessionLoad::Restored) {
            EXPECT_EQ(read.key, good.key) << c.what;
        }
    }
}

} // namespace
