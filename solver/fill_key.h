// Full keys made from part of one: the starting keys of the search.
#pragma once

#include "model/letters.h"
#include "solver/reading_cost.h"

#include <array>
#include <vector>

namespace solver {

constexpr int freeLetter = -1;

// A full key: the fixed letters, then the wished letters where their plain letters are still
// free, then the remaining plain letters in plainOrder given to the remaining cipher letters
// in cipherOrder (both orders hold all 26 letters). fixed and wished hold a plain letter per
// cipher letter, or freeLetter.
Key fillKey(const std::array<int, model::alphabetSize>& fixed,
            const std::array<int, model::alphabetSize>& wished, const std::vector<int>& cipherOrder,
            const std::vector<int>& plainOrder);

// English letters, commonest first: a plain order for keys made by letter counts.
std::vector<int> lettersCommonestFirst();
// The cipher letters by falling count in the text (ties in alphabet order), then the rest.
std::vector<int> lettersByCount(const CipherLayout& layout);

} // namespace solver
