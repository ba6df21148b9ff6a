// The entry test of a search turned into a short list of checks made once when the search
// opens, cheapest first: the bytes that must repeat an earlier byte, then the letters that
// must be allowed and new. A scan stops at the first check that fails.
#pragma once

#include "model/key.h"
#include "model/pattern.h"

#include <array>
#include <cstdint>

namespace model {

// The bit of each letter byte, A..Z and a..z apart (the letter-pattern code tells the cases
// apart); 0 for every other byte.
using LetterBits = std::uint64_t;

namespace fit_detail {
constexpr std::array<LetterBits, 256> makeLetterBits() {
    std::array<LetterBits, 256> bits{};
    for (int c = 'A'; c <= 'Z'; ++c) {
        bits[c] = LetterBits{1} << (c - 'A');
        bits[c - 'A' + 'a'] = LetterBits{1} << (c - 'A' + alphabetSize);
    }
    return bits;
}
inline constexpr std::array<LetterBits, 256> letterBits = makeLetterBits();
} // namespace fit_detail

inline LetterBits letterBit(unsigned char c) {
    return fit_detail::letterBits[c];
}

struct FitPlan {
    int length = 0;
    // The positions where the pattern repeats a letter, each with the position of its first
    // appearance: the entry's bytes there must be equal.
    int repeats = 0;
    std::array<std::int8_t, patternBufferSize> repeatAt{};
    std::array<std::int8_t, patternBufferSize> firstOf{};
    // The positions where the pattern shows a letter for the first time: the entry's byte
    // there must be a letter in allowed (its lower case agrees with the known letter, or is
    // given to no cipher letter) and unlike the bytes of the other such positions.
    int firsts = 0;
    std::array<std::int8_t, patternBufferSize> firstAt{};
    std::array<LetterBits, patternBufferSize> allowed{};
};

// The plan for code and templ as patternCode and knownTemplate make them, under key (code
// shorter than patternBufferSize). For the entry of exactly plan.length bytes,
// fitsPlan(plan, entry) is entryFits(code, entry, templ, key).
FitPlan makeFitPlan(const char* code, const char* templ, const KeyTable& key);

// Whether the first plan.length bytes pass every check. A repeat that matches a byte that
// is no letter is caught where that byte first appears.
inline bool fitsPlan(const FitPlan& plan, const unsigned char* bytes) {
    for (int r = 0; r < plan.repeats; ++r) {
        const auto at = static_cast<std::size_t>(r);
        if (bytes[plan.repeatAt[at]] != bytes[plan.firstOf[at]]) {
            return false;
        }
    }
    LetterBits seen = 0;
    for (int f = 0; f < plan.firsts; ++f) {
        const auto at = static_cast<std::size_t>(f);
        const LetterBits bit = letterBit(bytes[plan.firstAt[at]]);
        if ((bit & plan.allowed[at] & ~seen) == 0) {
            return false;
        }
        seen |= bit;
    }
    return true;
}

} // namespace model
