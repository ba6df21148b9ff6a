// Which of the solver's two readings the workbench takes: the one found with the letters set
// by hand fixed, or the one found without them.
//
// The contract:
// - fixed is the reading found with every letter of hand fixed; free, when there is one, the
//   reading found with nothing fixed (either may be null: no such reading). Scores are
//   natural-log probabilities of one text.
// - The free reading is taken only when it is clearly likelier: its score beats the fixed
//   reading's by more than droppedLetterMargin for every hand letter it contradicts (gives
//   the cipher letter another plain letter). A free reading that contradicts no hand letter
//   is taken when it scores higher at all: it keeps every hand letter and is likelier.
// - Otherwise, and whenever there is no free reading, the fixed reading is taken; with
//   neither, the choice's reading is null.
// - contradicted lists the hand letters the free reading gives another plain letter, in
//   alphabet order of the cipher letter, when the free reading is taken; a hand letter whose
//   cipher letter it leaves blank is not listed. It is empty when the fixed reading is taken:
//   that one keeps every hand letter the solver did not drop itself (Result::dropped).
#pragma once

#include "keywright/tui/key_edits.h"
#include "model/letters.h"
#include "solver/solve.h"

#include <vector>

namespace tui {

// A difference of d in score means the likelier reading is e^d times as likely under the
// language model. The model is sure of itself beyond its merit: on real quotations it
// prefers a wrong letter over the right one, for a letter seen once or twice, by up to 24,
// while one wrong letter of a common cipher letter costs hundreds. 30 for each hand letter
// given up keeps such right letters and drops a slip on any letter seen a few times.
constexpr double droppedLetterMargin = 30.0;

enum class ReadingSource { Fixed, Free };

struct ContradictedLetter {
    char cipher = 0;  // A-Z
    char yours = 0;   // the hand letter, a-z
    char reading = 0; // what the taken reading gives it, a-z
};

struct ReadingChoice {
    ReadingSource source = ReadingSource::Fixed;
    const solver::Reading* reading = nullptr; // fixed or free; null when both are
    std::vector<ContradictedLetter> contradicted;
};

// The hand letters of hand that key gives another plain letter.
std::vector<ContradictedLetter>
contradictedLetters(const Key& hand, const std::array<char, model::alphabetSize>& key);

ReadingChoice chooseReading(const Key& hand, const solver::Reading* fixed,
                            const solver::Reading* free);

} // namespace tui
