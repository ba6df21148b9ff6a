// The entry test of a search turned into one check per letter, made once when the search
// opens: an entry fits exactly when each of its first letters passes the check of its
// position, so a scan can stop at the first letter that breaks the pattern.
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
        bits[static_cast<std::size_t>(c)] = LetterBits{1} << (c - 'A');
        bits[static_cast<std::size_t>(c - 'A' + 'a')] = LetterBits{1} << (c - 'A' + 26);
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
    // For a position where the pattern shows a letter for the first time: -1, and the entry's
    // byte must be a letter in allowed (its lower case agrees with the known letter, or is
    // given to no cipher letter) and unlike every letter before it. For a repeat: the earlier
    // position whose byte it must equal.
    std::array<std::int8_t, patternBufferSize> sameAs{};
    std::array<LetterBits, patternBufferSize> allowed{};
};

// The plan for code and templ as patternCode and knownTemplate make them, under key (code
// shorter than patternBufferSize). For an entry of exactly plan.length bytes,
// passingLetters(plan, entry) == plan.length is entryFits(code, entry, templ, key).
FitPlan makeFitPlan(const char* code, const char* templ, const KeyTable& key);

// How many of the bytes, from the first, pass their positions' checks: plan.length when the
// bytes are an entry that fits. bytes holds at least plan.length bytes.
inline int passingLetters(const FitPlan& plan, const unsigned char* bytes) {
    LetterBits seen = 0;
    for (int k = 0; k < plan.length; ++k) {
        const auto position = static_cast<std::size_t>(k);
        const int earlier = plan.sameAs[position];
        if (earlier < 0) {
            const LetterBits bit = letterBit(bytes[k]);
            if ((bit & plan.allowed[position] & ~seen) == 0) {
                return k;
            }
            seen |= bit;
        } else if (bytes[k] != bytes[earlier]) {
            // The earlier byte passed, so it is a letter: the same byte is the same letter.
            return k;
        }
    }
    return plan.length;
}

} // namespace model
