// Fuzzes the reading of a session file: whatever the bytes, a file taken as a session gives a
// key with no plain letter twice, and writing that session again reads back the same. Each
// input is read as it is, and with a right check line put after it, so that the lines before
// the check are reached too.
#include "keywright/session/session_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The text the seed session was written for.
constexpr std::uint64_t seedHash = 0x0123456789abcdefULL;
constexpr std::size_t seedSize = 616;

void readBack(std::string_view content) {
    session::SavedSession session;
    if (session::parseSession(content, seedHash, seedSize, session) !=
        session::SessionRead::Restored) {
        return;
    }
    if (!model::isValidKey(session.key)) {
        std::abort();
    }
    session::SavedSession again;
    const std::string written = session::formatSession(seedHash, seedSize, session);
    if (session::parseSession(written, seedHash, seedSize, again) !=
            session::SessionRead::Restored ||
        again.key != session.key || again.cursor != session.cursor) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    readBack(content);
    char check[32];
    std::snprintf(check, sizeof check, "check %016llx\n",
                  static_cast<unsigned long long>(session::contentHash(content)));
    readBack(std::string(content) + check);
    return 0;
}
