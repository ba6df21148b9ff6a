// Cribs: a word the plain text is known to hold, and the places of the cipher text where it
// can stand: a cipher word of its length and letter pattern (any run of as many letters when
// the text has no word divisions) that the key so far does not contradict.
#pragma once

#include "model/letters.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace solver {

struct CribPlace {
    std::size_t offset = 0; // where the cipher letters start in the text (bytes)
    std::size_t length = 0; // how many bytes they span
    std::array<char, model::alphabetSize>
        pairs{}; // the plain letter the crib gives each cipher letter, or 0
};

// Every place where word (letters of either case; nothing else) fits the text under key (a
// plain letter per cipher letter, 0 for open, as the solver gives keys): the cipher letters
// there repeat as the word's letters repeat, and each either has the word's letter already
// or is open with that plain letter given to no other cipher letter. Places giving the same
// pairs are given once, the first. An empty word fits nowhere.
std::vector<CribPlace> cribPlaces(std::string_view text, std::string_view word,
                                  const std::array<char, model::alphabetSize>& key, bool undivided);

// The key with the crib's pairs added.
std::array<char, model::alphabetSize> withCrib(std::array<char, model::alphabetSize> key,
                                               const CribPlace& place);

} // namespace solver
