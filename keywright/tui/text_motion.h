// Where the cursor goes: pure functions from a letter index to a letter index over the text
// and its layout. Each returns the index it was given when there is nowhere to go.
#pragma once

#include "keywright/tui/cipher_text.h"
#include "keywright/tui/text_layout.h"

#include <cstddef>
#include <optional>

namespace tui {

// The letter of row nearest to column (counted from the row's start); none when the row
// has no letter.
std::optional<std::size_t> letterNearColumn(const CipherText& text, const TextLayout& layout,
                                            std::size_t row, std::size_t column);
// The nearest row above (up) or below with a letter, to the letter nearest the same column.
std::size_t letterOnNextRow(const CipherText& text, const TextLayout& layout, std::size_t letter,
                            bool up);
// The first or last letter of the letter's row.
std::size_t rowEndLetter(const CipherText& text, const TextLayout& layout, std::size_t letter,
                         bool last);
// The first letter of the next word, or of this word (or the previous one when at its start).
std::size_t wordStartLetter(const CipherText& text, std::size_t letter, bool forward);
// The letters [first, last] of the run of letters (the word a candidate must fit) around
// letter: letters next to one another in the text, with no other character between them.
void letterRun(const CipherText& text, std::size_t letter, std::size_t& first, std::size_t& last);

} // namespace tui
