// Starting keys from word patterns: the text's most patterned long word (the most repeated
// letters, then the most letters) and the list's words that fit its letter pattern and the
// fixed letters, commonest first.
#pragma once

#include "model/letters.h"
#include "solver/cipher_layout.h"
#include "solver/language_model.h"

#include <array>
#include <vector>

namespace solver {

constexpr int mostSeedWords = 48;
constexpr int shortestSeedWord = 3;

// Each entry: the plain letter for each cipher letter of the chosen word, or -1 elsewhere.
std::vector<std::array<int, model::alphabetSize>>
seedAssignments(const LanguageModel& model, const CipherLayout& layout,
                const std::array<int, model::alphabetSize>& fixed);

} // namespace solver
