// The possible consonants and vowels found by the contact marking.
#pragma once

#include "model/letter_statistics.h"

namespace workbench {

void showVowelSeparation(const model::CountArray& markedLetter,
                         const model::CountArray& beforeMarked,
                         const model::CountArray& afterMarked);

} // namespace workbench
