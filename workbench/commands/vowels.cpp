// Vowels: the possible consonants and vowels found by the contact marking.
#include "workbench/reports/vowels.h"
#include "workbench/commands/command_table.h"

namespace workbench {

LoopStep runVowels(SolverState& state) {
    const model::LetterStatistics& s = state.statistics;
    showVowelSeparation(s.markedLetter, s.beforeMarked, s.afterMarked);
    return LoopStep::Continue;
}

} // namespace workbench
