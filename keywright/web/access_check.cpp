/*
 * Decides whether a request may reach the server, by its host name first and its token second. The
 * token is made once from random bytes as hex text, and later compared with what a request
 * carries. Each failure on the way, from an unreadable random source to a malformed port, ends in
 * a refusal.
 */
#include "keywright/web/access_check.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <sys/random.h>

namespace web {

std::string makeToken() {
    std::array<unsigned char, tokenBytes> bytes{};
    std::size_t got = 0;
    // The call may fill just a part of the buffer or be interrupted by a signal, so it is repeated
    // for the rest until all bytes are there.
    while (got < bytes.size()) {
        const ssize_t n = ::getrandom(bytes.data() + got, bytes.size() - got, 0);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return {};
        }
        got += static_cast<std::size_t>(n);
    }
    constexpr char digits[] = "0123456789abcdef";
    std::string token;
    for (const unsigned char b : bytes) {
        // High half first: the byte 0xA7 gives "a7".
        token += digits[b >> 4];
        token += digits[b & 15];
    }
    return token;
}

bool tokenMatches(std::string_view given, std::string_view token) {
    // An empty token, which makeToken returns on failure, matches nothing, not even an empty one
    // given.
    if (token.empty() || given.size() != token.size()) {
        return false;
    }
    unsigned char difference = 0;
    for (std::size_t i = 0; i < token.size(); ++i) {
        // Differing bits are gathered and looked at after the loop; leaving at the first
        // difference would tell by the time taken how much of a guess was right.
        difference |= static_cast<unsigned char>(given[i] ^ token[i]);
    }
    return difference == 0;
}

bool hostIsLoopback(std::string_view host, int port) {
    std::string_view name = host;
    std::string_view portText;
    // An IPv6 address has colons of its own, so its end is found by the bracket: "[::1]:8080"
    // splits into "[::1]" and "8080".
    if (host.starts_with('[')) {
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos) {
            return false;
        }
        name = host.substr(0, close + 1);
        std::string_view rest = host.substr(close + 1);
        if (!rest.empty()) {
            if (rest[0] != ':') {
                return false;
            }
            portText = rest.substr(1);
            if (portText.empty()) {
                return false;
            }
        }
    } else if (const std::size_t colon = host.find(':'); colon != std::string_view::npos) {
        name = host.substr(0, colon);
        portText = host.substr(colon + 1);
        // A colon with nothing after it is refused here, as an empty portText later means that no
        // port was given.
        if (portText.empty()) {
            return false;
        }
    }
    // Host names are compared without regard to case.
    std::string lower(name);
    for (char& c : lower) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (lower != "127.0.0.1" && lower != "localhost" && lower != "[::1]") {
        return false;
    }
    if (portText.empty()) {
        return true;
    }
    int given = 0;
    const auto [end, error] =
        std::from_chars(portText.data(), portText.data() + portText.size(), given);
    // The whole text must be the number: "8080x" stops before its end, and a value too large for
    // int sets the error.
    return error == std::errc() && end == portText.data() + portText.size() && given == port;
}

Access checkAccess(std::string_view host, std::string_view givenToken, std::string_view token,
                   int port) {
    if (!hostIsLoopback(host, port)) {
        return Access::WrongHost;
    }
    return tokenMatches(givenToken, token) ? Access::Allowed : Access::NoToken;
}

} // namespace web
