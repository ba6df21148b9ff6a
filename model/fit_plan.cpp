/*
 * Splits the positions of a letter pattern into repeats and first appearances, so that each
 * position yields exactly one check for fitsPlan. A code shaped xyx gives one repeat, position 2
 * against 0, and two first appearances.
 */
#include "model/fit_plan.h"

#include "model/letters.h"

#include <cstring>

namespace model {

FitPlan makeFitPlan(const char* code, const char* templ, const KeyTable& key) {
    FitPlan plan;
    plan.length = static_cast<int>(std::strlen(code));
    for (int k = 0; k < plan.length; ++k) {
        int first = -1; // the pattern's first appearance of this position's letter
        for (int j = 0; j < k; ++j) {
            if (code[j] == code[k]) {
                first = j;
                break;
            }
        }
        if (first >= 0) {
            const auto r = static_cast<std::size_t>(plan.repeats++);
            plan.repeatAt[r] = static_cast<std::int8_t>(k);
            plan.firstOf[r] = static_cast<std::int8_t>(first);
            continue;
        }
        // Gathers both cases of each agreeing letter: a known e sets the bits of E and e. If no
        // letter agrees, the mask stays 0 and no entry passes.
        LetterBits allowed = 0;
        for (int c = 0; c < 256; ++c) {
            if (!isLetter(c)) {
                continue;
            }
            const char letter = lowerCase(static_cast<char>(c));
            const bool agrees =
                templ[k] != ' ' ? letter == templ[k] : !plainLetterInUse(key, letter);
            if (agrees) {
                allowed |= letterBit(static_cast<unsigned char>(c));
            }
        }
        const auto f = static_cast<std::size_t>(plan.firsts++);
        plan.firstAt[f] = static_cast<std::int8_t>(k);
        plan.allowed[f] = allowed;
    }
    return plan;
}

} // namespace model
