/*
 * Cuts the file's bytes into lines and decodes each line into glyphs, one for every UTF-8 sequence
 * or invalid byte. Glyph indexes run on across all lines without a break, and the line starts and
 * letter positions are both given in that one count. The two lookups are binary searches, so they
 * rely on readCipherText filling those vectors in ascending order.
 */
#include "keywright/tui/cipher_text.h"

#include <algorithm>

namespace tui {
namespace {

// Decodes one UTF-8 sequence from bytes at i; advances i. Invalid sequences give the
// replacement and advance by one byte.
char32_t decodeOne(std::string_view bytes, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int extra = 0;
    char32_t value = 0;
    // The smallest value that needs this many bytes; a smaller one is an overlong form and is
    // refused below.
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
        least = 0x10000;
    } else {
        ++i;
        return replacementGlyph;
    }
    if (i + static_cast<std::size_t>(extra) >= bytes.size()) {
        ++i;
        return replacementGlyph;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = byte(i + static_cast<std::size_t>(k));
        // Only the lead byte is given up, so a letter after a broken lead is kept: C3 41 gives the
        // replacement and then A.
        if ((next & 0xC0) != 0x80) {
            ++i;
            return replacementGlyph;
        }
        value = (value << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    // The index is already past the whole sequence here, so C0 AF, which decodes to 0x2F and is
    // below 0x80, gives one replacement glyph and not two.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return replacementGlyph;
    }
    return value;
}

char32_t shownGlyph(char32_t c, int (*widthOf)(char32_t)) {
    if (c == U'\t') {
        return U' ';
    }
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) {
        return replacementGlyph;
    }
    if (c < 0x7F) {
        return c;
    }
    // One glyph must fill exactly one column, since screenCursor takes a difference of glyph
    // indexes as a number of columns.
    return widthOf(c) == 1 ? c : replacementGlyph;
}

} // namespace

CipherText readCipherText(std::string_view bytes, int (*widthOf)(char32_t)) {
    CipherText text;
    std::size_t begin = 0;
    while (begin < bytes.size()) {
        std::size_t end = bytes.find('\n', begin);
        // Taken before end is moved, so the next line starts behind the LF even when a CR is cut
        // off. A final LF adds no empty line after it.
        const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end == std::string_view::npos) {
            end = bytes.size();
        }
        if (end > begin && bytes[end - 1] == '\r') {
            --end;
        }
        text.lines.emplace_back(bytes.substr(begin, end - begin));
        begin = next;
    }
    // A number is used up by each run of non-blank glyphs, with or without letters: in "AB -- CD"
    // the letters get 0, 0, 2, 2.
    std::size_t word = 0;
    bool inWord = false;
    for (const std::string& line : text.lines) {
        text.lineStart.push_back(text.glyphs.size());
        for (std::size_t i = 0; i < line.size();) {
            const char32_t glyph = shownGlyph(decodeOne(line, i), widthOf);
            if (glyph == U' ') {
                if (inWord) {
                    ++word;
                }
                inWord = false;
            } else {
                inWord = true;
            }
            if (isCipherLetter(glyph)) {
                text.letters.push_back(text.glyphs.size());
                text.wordOfLetter.push_back(word);
            }
            text.glyphs.push_back(glyph);
        }
        // A line end closes a word just as a blank does.
        if (inWord) {
            ++word;
        }
        inWord = false;
    }
    text.lineStart.push_back(text.glyphs.size());
    return text;
}

std::size_t letterAtOrAfter(const CipherText& text, std::size_t glyph) {
    return std::lower_bound(text.letters.begin(), text.letters.end(), glyph) - text.letters.begin();
}

bool isLineStart(const CipherText& text, std::size_t glyph) {
    return std::binary_search(text.lineStart.begin(), text.lineStart.end(), glyph);
}

} // namespace tui
