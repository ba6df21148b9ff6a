// A cipher file as the workbench holds it: each line's bytes as they stand in the file (for
// the solution file), the characters to show (decoded, with anything a terminal could take
// for a command replaced), and where the letters are.
#pragma once

#include "model/letters.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tui {

// Shown in place of a control character, an invalid byte or a character that does not take
// exactly one column.
constexpr char32_t replacementGlyph = U'?';

struct CipherText {
    // Each line's bytes without its line end (LF, or CR LF).
    std::vector<std::string> lines;
    // The shown characters of all lines one after another; a tab shows as a blank.
    std::vector<char32_t> glyphs;
    // The glyph index where line i begins, for every line and once more for the end.
    std::vector<std::size_t> lineStart;
    // The glyph index of every letter (A-Z, a-z), in text order.
    std::vector<std::size_t> letters;
    // For every letter, the number of the blank-separated word it belongs to.
    std::vector<std::size_t> wordOfLetter;
};

// True for A-Z and a-z, the letters that take part in the cipher.
inline bool isCipherLetter(char32_t glyph) {
    return glyph < 0x80 && model::isLetter(static_cast<int>(glyph));
}
// The capital of a cipher letter.
inline char cipherCapital(char32_t glyph) {
    return model::upperCase(static_cast<char>(glyph));
}

// Splits bytes into lines and decodes them as UTF-8. widthOf gives the columns a decoded
// character takes (as wcwidth does); characters of any other width than 1 are replaced.
CipherText readCipherText(std::string_view bytes, int (*widthOf)(char32_t));

// The index into CipherText::letters of the letter at glyph, or of the first letter after
// it; letters.size() when there is none.
std::size_t letterAtOrAfter(const CipherText& text, std::size_t glyph);

// True when glyph is the first glyph of a line of the text.
bool isLineStart(const CipherText& text, std::size_t glyph);

} // namespace tui
