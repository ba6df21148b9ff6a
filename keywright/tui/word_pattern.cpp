#include "keywright/tui/word_pattern.h"

#include <array>

namespace tui {
namespace {

constexpr char anyLetter = '?';

bool isCapital(char c) {
    return c >= 'A' && c <= 'Z';
}
bool isSmall(char c) {
    return c >= 'a' && c <= 'z';
}
std::size_t indexOf(char letter) {
    return static_cast<std::size_t>(isCapital(letter) ? letter - 'A' : letter - 'a');
}

} // namespace

std::optional<std::string> patternFromTyped(std::string_view typed) {
    std::string pattern;
    for (const char c : typed) {
        if (c == '.' || c == anyLetter) {
            pattern += anyLetter;
        } else if (isCapital(c) || isSmall(c)) {
            pattern += c;
        } else {
            return std::nullopt;
        }
    }
    return pattern;
}

bool hasCipherLetters(std::string_view pattern) {
    for (const char c : pattern) {
        if (isCapital(c)) {
            return true;
        }
    }
    return false;
}

bool fitsPattern(std::string_view pattern, std::string_view entry, const Key& key) {
    if (entry.size() != pattern.size()) {
        return false;
    }
    std::array<bool, 26> given{};   // plain letters the key gives some cipher letter
    std::array<char, 26> chosen{};  // the plain letter this entry gives an open cipher letter
    std::array<char, 26> takenBy{}; // the open cipher letter each plain letter went to
    for (const char plain : key) {
        if (plain != noLetter) {
            given[indexOf(plain)] = true;
        }
    }
    for (std::size_t i = 0; i < entry.size(); ++i) {
        const char raw = entry[i];
        if (!isCapital(raw) && !isSmall(raw)) {
            return false;
        }
        const char letter = isCapital(raw) ? static_cast<char>(raw - 'A' + 'a') : raw;
        const char want = pattern[i];
        if (want == anyLetter) {
            continue;
        }
        if (isSmall(want)) {
            if (letter != want) {
                return false;
            }
            continue;
        }
        const std::size_t cipher = indexOf(want);
        if (key[cipher] != noLetter) {
            if (letter != key[cipher]) {
                return false;
            }
            continue;
        }
        const std::size_t plain = indexOf(letter);
        if (chosen[cipher] == 0) {
            if (given[plain] || takenBy[plain] != 0) {
                return false;
            }
            chosen[cipher] = letter;
            takenBy[plain] = want;
        } else if (chosen[cipher] != letter) {
            return false;
        }
    }
    return true;
}

} // namespace tui
