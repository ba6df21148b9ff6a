#include "keywright/tui/word_pattern.h"

#include "model/letters.h"

#include <array>

namespace tui {
namespace {

constexpr char anyLetter = '?';

using model::isLowerLetter;
using model::isUpperLetter;

std::size_t indexOf(char letter) {
    return model::letterIndex(letter);
}

} // namespace

std::optional<std::string> patternFromTyped(std::string_view typed) {
    std::string pattern;
    for (const char c : typed) {
        if (c == '.' || c == anyLetter) {
            pattern += anyLetter;
        } else if (isUpperLetter(c) || isLowerLetter(c)) {
            pattern += c;
        } else {
            return std::nullopt;
        }
    }
    return pattern;
}

bool hasCipherLetters(std::string_view pattern) {
    for (const char c : pattern) {
        if (isUpperLetter(c)) {
            return true;
        }
    }
    return false;
}

PatternTest::PatternTest(std::string_view pattern, const Key& key) : pattern_(pattern), key_(key) {
    for (const char plain : key) {
        if (plain != noLetter) {
            given_[indexOf(plain)] = true;
        }
    }
}

bool PatternTest::fits(std::string_view entry) const {
    if (entry.size() != pattern_.size()) {
        return false;
    }
    std::array<char, model::alphabetSize>
        chosen{}; // the plain letter this entry gives an open cipher letter
    std::array<char, model::alphabetSize>
        takenBy{}; // the open cipher letter each plain letter went to
    for (std::size_t i = 0; i < entry.size(); ++i) {
        const char raw = entry[i];
        if (!isUpperLetter(raw) && !isLowerLetter(raw)) {
            return false;
        }
        const char letter = model::lowerCase(raw);
        const char want = pattern_[i];
        if (want == anyLetter) {
            continue;
        }
        if (isLowerLetter(want)) {
            if (letter != want) {
                return false;
            }
            continue;
        }
        const std::size_t cipher = indexOf(want);
        if (key_[cipher] != noLetter) {
            if (letter != key_[cipher]) {
                return false;
            }
            continue;
        }
        const std::size_t plain = indexOf(letter);
        if (chosen[cipher] == 0) {
            if (given_[plain] || takenBy[plain] != 0) {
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
