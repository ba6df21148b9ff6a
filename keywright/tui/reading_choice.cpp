/*
 * Weighs the solver's two readings by charging the free one a margin for each hand letter it
 * overrules; the same list sets the charge and goes out with the choice.
 */
#include "keywright/tui/reading_choice.h"

namespace tui {

std::vector<ContradictedLetter>
contradictedLetters(const Key& hand, const std::array<char, model::alphabetSize>& key) {
    std::vector<ContradictedLetter> letters;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        if (hand[i] != noLetter && key[i] != 0 && key[i] != hand[i]) {
            letters.push_back({static_cast<char>('A' + i), hand[i], key[i]});
        }
    }
    return letters;
}

ReadingChoice chooseReading(const Key& hand, const solver::Reading* fixed,
                            const solver::Reading* free) {
    ReadingChoice choice;
    choice.reading = fixed;
    if (free == nullptr) {
        return choice;
    }
    std::vector<ContradictedLetter> contradicted = contradictedLetters(hand, free->key);
    const double needed = droppedLetterMargin * static_cast<double>(contradicted.size());
    // With two letters contradicted the lead must pass 60, and exactly 60 keeps the fixed reading.
    // The null test comes first because fixed->score is read after it.
    if (fixed == nullptr || free->score - fixed->score > needed) {
        choice.source = ReadingSource::Free;
        choice.reading = free;
        choice.contradicted = std::move(contradicted);
    }
    return choice;
}

} // namespace tui
