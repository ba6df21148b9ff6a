// Terminfo strings with delays, as the terminal layer writes them: the delay marks are
// processed by tputs and never copied as text.
#include "platform/terminal_internal.h"

#include <gtest/gtest.h>

#include <curses.h>
#include <string>
#include <term.h>
#include <unistd.h>

namespace {

std::string padded(const char* text, std::size_t capacity = 256) {
    std::string buffer(capacity, '\0');
    std::size_t length = 0;
    if (!platform::detail::appendPadded(buffer.data(), buffer.size(), length, text)) {
        return "(did not fit)";
    }
    return buffer.substr(0, length);
}

TEST(TerminfoPadding, DelayMarksNeverReachTheTerminal) {
    int status = 0;
    if (setupterm("vt100", STDERR_FILENO, &status) != OK) {
        GTEST_SKIP() << "no terminfo entry for vt100 here";
    }
    // vt100 has XON/XOFF flow control, so its delays are dropped rather than padded.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"\033[H\033[J$<50>", "\033[H\033[J"},
        {"\033[5;10H$<5>", "\033[5;10H"},
        {"\033[m\017$<2>", "\033[m\017"},
        {"$<2.5*/>x", "x"},
        {"no delay", "no delay"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(padded(c.text), c.shown) << c.text;
    }
    // A string that does not fit is not cut short: nothing of it is appended.
    EXPECT_EQ(padded("\033[H\033[J$<50>", 4), "(did not fit)");
    std::string buffer(16, '\0');
    std::size_t length = 3;
    EXPECT_FALSE(platform::detail::appendPadded(buffer.data(), 8, length, "\033[H\033[J"));
    EXPECT_EQ(length, 3u);
}

} // namespace
