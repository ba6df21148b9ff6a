// Who may talk to the server: a request must carry the server's token and name the loopback
// address (or localhost) as its host, so that neither another user of the machine nor a web
// page whose name was pointed at 127.0.0.1 (DNS rebinding) can read or change anything.
#pragma once

#include <string>
#include <string_view>

namespace web {

// The token's length in bytes of randomness; it is shown as twice as many hex digits.
constexpr std::size_t tokenBytes = 32;

// A new token from the kernel's random source, as lower-case hex digits; empty when the
// source cannot be read.
std::string makeToken();

// Whether given is the token, compared in a time that does not depend on where they differ.
bool tokenMatches(std::string_view given, std::string_view token);

// Whether a Host header names this server: 127.0.0.1, localhost or [::1], with no port or
// with port.
bool hostIsLoopback(std::string_view host, int port);

enum class Access {
    Allowed,
    WrongHost, // the Host header names another name: refused
    NoToken,   // the token is missing or wrong: refused
};

// The decision for one request: its Host header and the token it carries (from its header
// or its query), for a server on port with token.
Access checkAccess(std::string_view host, std::string_view givenToken, std::string_view token,
                   int port);

} // namespace web
