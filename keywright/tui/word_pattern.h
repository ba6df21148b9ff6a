// What the candidate list looks for: a pattern of letters. A capital stands for a cipher
// letter, read under the key: a cipher letter the key gives must be its plain letter, one it
// does not give a letter still free, the same for every place of that cipher letter and
// different for different ones. A lower-case letter stands for itself, ? (or .) for any
// letter. The cursor's cipher word is such a pattern of capitals.
#pragma once

#include "keywright/tui/key_edits.h"
#include "model/letters.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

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
    std::string pattern_;
    Key key_;
    std::array<bool, model::alphabetSize>
        given_{}; // plain letters the key gives some cipher letter
};

} // namespace tui
