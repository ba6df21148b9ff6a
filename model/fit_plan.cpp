#include "model/fit_plan.h"

#include "model/letters.h"

#include <cstring>

namespace model {

FitPlan makeFitPlan(const char* code, const char* templ, const KeyTable& key) {
    FitPlan plan;
    plan.length = static_cast<int>(std::strlen(code));
    for (int k = 0; k < plan.length; ++k) {
        const auto position = static_cast<std::size_t>(k);
        plan.sameAs[position] = -1;
        for (int j = 0; j < k; ++j) {
            if (code[j] == code[k]) {
                plan.sameAs[position] = static_cast<std::int8_t>(j);
                break;
            }
        }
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
        plan.allowed[position] = allowed;
    }
    return plan;
}

} // namespace model
