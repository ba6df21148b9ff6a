// What the candidate list looks for: a pattern of letters. A capital stands for a cipher
// letter, read under the key: a cipher letter the key gives must be its plain letter, one it
// does not give a letter still free, the same for every place of that cipher letter and
// different for different ones. A lower-case letter stands for itself, ? (or .) for any
// letter. The cursor's cipher word is such a pattern of capitals.
#pragma once

#include "keywright/tui/key_edits.h"
#include "model/letters.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tui {

// The pattern as typed: letters kept as they are, '.' as '?'; none when a character is no
// letter, '?' or '.'.
std::optional<std::string> patternFromTyped(std::string_view typed);
// True when pattern names a cipher letter (a capital), so that a word found gives the key
// something.
bool hasCipherLetters(std::string_view pattern);
// A pattern made ready for testing many entries under one key.
class PatternTest {
  public:
    PatternTest(std::string_view pattern, const Key& key);
    // True when entry (letters only, either case) has the pattern's length and fits it.
    bool fits(std::string_view entry) const;

  private:
    // What one place of the pattern asks of the entry's letter there, worked out once from
    // the pattern and the key: any letter, one letter (a lower-case letter of the pattern, or
    // the plain letter of a cipher letter the key gives), or a free letter for an open cipher
    // letter, the same at each of its places.
    enum class Ask : std::uint8_t { AnyLetter, OneLetter, OpenCipher, Nothing };
    struct Place {
        Ask ask = Ask::AnyLetter;
        char letter = 0;         // OneLetter: the lower-case letter asked for
        std::uint8_t cipher = 0; // OpenCipher: the cipher letter, 0-25
    };
    std::vector<Place> places_;
    std::array<bool, model::alphabetSize>
        given_{}; // plain letters the key gives some cipher letter
};

} // namespace tui
