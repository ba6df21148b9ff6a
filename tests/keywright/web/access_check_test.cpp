#include "keywright/web/access_check.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using web::Access;
using web::checkAccess;
using web::hostIsLoopback;

constexpr int port = 8123;

struct HostCase {
    const char* host;
    bool allowed;
};

TEST(HostCheck, OnlyTheLoopbackNamesOnThisPortAreAllowed) {
    const HostCase cases[] = {
        {"127.0.0.1:8123", true},
        {"127.0.0.1", true},
        {"localhost:8123", true},
        {"LocalHost:8123", true},
        {"[::1]:8123", true},
        {"[::1]", true},
        {"127.0.0.1:8124", false},    // another port
        {"127.0.0.1:", false},        // a colon without a port
        {"127.0.0.1:8123x", false},   // a port with more after it
        {"evil.example:8123", false}, // a name that rebinding pointed at 127.0.0.1
        {"127.0.0.1.evil.example", false},
        {"localhost.evil.example:8123", false},
        {"127.0.0.2:8123", false},
        {"[::1]x", false},
        {"[::1", false},
        {"[::2]:8123", false},
        {"", false}, // no Host header at all
        {"0.0.0.0:8123", false},
    };
    for (const HostCase& c : cases) {
        EXPECT_EQ(hostIsLoopback(c.host, port), c.allowed) << c.host;
    }
}

TEST(TokenCheck, TheTokenMustBeGivenWholeAndExactly) {
    const std::string token = "0123456789abcdef";
    EXPECT_EQ(checkAccess("127.0.0.1:8123", token, token, port), Access::Allowed);
    EXPECT_EQ(checkAccess("127.0.0.1:8123", "", token, port), Access::NoToken);
    EXPECT_EQ(checkAccess("127.0.0.1:8123", "0123456789abcdeF", token, port), Access::NoToken);
    EXPECT_EQ(checkAccess("127.0.0.1:8123", "0123456789abcde", token, port), Access::NoToken);
    EXPECT_EQ(checkAccess("127.0.0.1:8123", token + "0", token, port), Access::NoToken);
    // The host is checked first: the right token at a rebound name is still refused.
    EXPECT_EQ(checkAccess("evil.example:8123", token, token, port), Access::WrongHost);
    // A server without a token lets nobody in, not even a request without one.
    EXPECT_EQ(checkAccess("127.0.0.1:8123", "", "", port), Access::NoToken);
}

TEST(TokenCheck, EveryTokenIsNewAndHasItsFullLength) {
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        const std::string token = web::makeToken();
        ASSERT_EQ(token.size(), 2 * web::tokenBytes);
        EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos) << token;
        EXPECT_TRUE(seen.insert(token).second) << token;
    }
}

} // namespace
