/*
 * Turns a typed pattern into its stored form and tests word-list entries against it under one key.
 * The constructor settles each pattern character against the key once, so that fits just walks the
 * prepared places beside the entry and does not look at the key again. The plain letters the key
 * has used up are kept with the test; the letters one entry claims for open cipher letters are
 * locals of fits, so one test serves many entries in turn.
 */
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
    // Empty input gives an empty pattern here, not none.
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

PatternTest::PatternTest(std::string_view pattern, const Key& key) {
    // The whole key is marked, not just the cipher letters in the pattern: an open cipher letter
    // may not take a plain letter that any other cipher letter holds.
    for (const char plain : key) {
        if (plain != noLetter) {
            given_[indexOf(plain)] = true;
        }
    }
    places_.reserve(pattern.size());
    for (const char want : pattern) {
        Place place;
        if (want == anyLetter) {
            place.ask = Ask::AnyLetter;
        } else if (isLowerLetter(want)) {
            place = {Ask::OneLetter, want, 0};
        } else if (!isUpperLetter(want)) {
            place.ask = Ask::Nothing; // no pattern holds it: nothing fits
        } else if (key[indexOf(want)] != noLetter) {
            place = {Ask::OneLetter, key[indexOf(want)], 0};
        } else {
            place = {Ask::OpenCipher, 0, static_cast<std::uint8_t>(indexOf(want))};
        }
        places_.push_back(place);
    }
}

namespace {

// The lower-case form of an entry's letter (A-Z, a-z); 0 for anything else. The two cases
// differ in one bit alone.
char entryLetter(char raw) {
    constexpr unsigned char caseBit = 0x20;
    // Setting the bit moves the characters beside the capitals just outside the range: '@' (0x40)
    // becomes 0x60, one below 'a', and '[' (0x5B) becomes 0x7B, one above 'z'.
    const auto folded = static_cast<unsigned char>(static_cast<unsigned char>(raw) | caseBit);
    return folded >= 'a' && folded <= 'z' ? static_cast<char>(folded) : '\0';
}

} // namespace

bool PatternTest::fits(std::string_view entry) const {
    if (entry.size() != places_.size()) {
        return false;
    }
    std::array<char, model::alphabetSize>
        chosen{}; // the plain letter this entry gives an open cipher letter
    std::array<bool, model::alphabetSize> taken{}; // plain letters an open cipher letter took
    for (std::size_t i = 0; i < entry.size(); ++i) {
        const char letter = entryLetter(entry[i]);
        // An apostrophe, a hyphen or a byte outside ASCII rules the entry out, even where the
        // pattern takes any letter.
        if (letter == '\0') {
            return false;
        }
        const Place& place = places_[i];
        switch (place.ask) {
        case Ask::AnyLetter:
            break;
        case Ask::OneLetter:
            if (letter != place.letter) {
                return false;
            }
            break;
        // With an empty key and the pattern ABA, "dad" fits; "dog" fails at its third letter, as A
        // already chose d, and "ddd" at its second, as B may not take the d that A took.
        case Ask::OpenCipher: {
            char& mine = chosen[place.cipher];
            const std::size_t plain = indexOf(letter);
            if (mine == 0) {
                if (given_[plain] || taken[plain]) {
                    return false;
                }
                mine = letter;
                taken[plain] = true;
            } else if (mine != letter) {
                return false;
            }
            break;
        }
        case Ask::Nothing:
            return false;
        }
    }
    return true;
}

} // namespace tui
