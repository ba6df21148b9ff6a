// A whole number given as an option's value: decimal digits alone, within a range.
#pragma once

#include <charconv>
#include <string_view>
#include <system_error>

namespace options {

// True, with value set, when text is a number from lowest to highest, both ends included;
// value is left alone otherwise.
template <typename Number>
bool parseNumber(std::string_view text, Number lowest, Number highest, Number& value) {
    Number parsed{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    if (text.empty() || error != std::errc() || stop != end || parsed < lowest ||
        parsed > highest) {
        return false;
    }
    value = parsed;
    return true;
}

} // namespace options
