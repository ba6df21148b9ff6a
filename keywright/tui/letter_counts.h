// How often each letter occurs in the cipher text, and the letters from the commonest down.
#pragma once

#include "keywright/tui/cipher_text.h"

#include <array>
#include <cstdint>

namespace tui {

// The usual order of the letters in English text, the commonest first.
inline constexpr const char* englishOrder = "etaoinsrhldcumfpgwybvkxjqz";

struct LetterCounts {
    std::array<std::int64_t, 26> count{}; // by letter, A to Z
    std::array<int, 26> ranked{};         // letter indices, the commonest first (ties A to Z)
    std::int64_t total = 0;
};

LetterCounts countLetters(const CipherText& text);

} // namespace tui
