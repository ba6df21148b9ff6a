/*
 * Follows a puzzle from raw bytes to rows on the screen. readCipherText splits the bytes into
 * lines, kept as they were, and decodes them into glyphs fit to show, with the places of the
 * letters and the word each belongs to. layOutText then breaks the glyphs into rows of a given
 * width, and rowOfGlyph finds the row of a glyph again. The glyphs of all lines lie in one
 * sequence without line ends, and rows and letters are indices into it. The caller supplies the
 * function that says how many columns a character takes.
 */
#include "keywright/tui/cipher_text.h"
#include "keywright/tui/text_layout.h"
#include "tests/keywright/tui/workbench_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::u32string glyphsOf(const tui::CipherText& text) {
    return std::u32string(text.glyphs.begin(), text.glyphs.end());
}

std::string ascii(const std::u32string& glyphs) {
    std::string out;
    for (const char32_t g : glyphs) {
        // Characters beyond ASCII become # so that they can be told from the ? that readCipherText
        // itself puts in for what it cannot show.
        out += g < 0x80 ? static_cast<char>(g) : '#';
    }
    return out;
}

std::vector<std::string> rowsOf(const std::string& bytes, int width) {
    const tui::CipherText text = tui::readCipherText(bytes, kwtest::oneColumn);
    const tui::TextLayout layout = tui::layOutText(text, width);
    std::vector<std::string> rows;
    for (const tui::LayoutRow& row : layout.rows) {
        // row.start counts from the beginning of the whole text, not of its line, so the slice is
        // taken from all the glyphs.
        rows.push_back(
            ascii(std::u32string(text.glyphs.begin() + static_cast<long>(row.start),
                                 text.glyphs.begin() + static_cast<long>(row.start + row.length))));
    }
    return rows;
}

TEST(CipherText, LinesAndShownCharacters) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines;
        std::string glyphs; // '#' for a character beyond ASCII
    };
    // The lines keep the original bytes while the glyphs hold what is shown. An invalid byte and a
    // cut sequence give one ? each, so \xff\xc3 becomes two, but the overlong pair \xc0\xaf gives
    // a single one.
    const Case cases[] = {
        {"CR LF and LF both end lines", "AB\r\nC\nD", {"AB", "C", "D"}, "ABCD"},
        {"a last line end adds no line", "AB\n", {"AB"}, "AB"},
        {"an empty line stays", "A\n\nB\n", {"A", "", "B"}, "AB"},
        {"a terminal command shows as characters", "A\x1b[2JB", {"A\x1b[2JB"}, "A?[2JB"},
        {"a tab is a blank, a lone CR a replacement", "A\tB\rC", {"A\tB\rC"}, "A B?C"},
        {"UTF-8 decoded, one glyph per character",
         "\xe2\x80\x9cHI\xe2\x80\x9d",
         {"\xe2\x80\x9cHI\xe2\x80\x9d"},
         "#HI#"},
        {"invalid and cut UTF-8 replaced", "A\xff\xc3", {"A\xff\xc3"}, "A??"},
        {"an overlong form replaced", "\xc0\xaf!", {"\xc0\xaf!"}, "?!"},
        {"a C1 control replaced",
         "\xc2\x9b"
         "2J",
         {"\xc2\x9b"
          "2J"},
         "?2J"},
    };
    for (const Case& c : cases) {
        const tui::CipherText text = tui::readCipherText(c.bytes, kwtest::oneColumn);
        EXPECT_EQ(text.lines, c.lines) << c.what;
        EXPECT_EQ(ascii(glyphsOf(text)), c.glyphs) << c.what;
        // lineStart has one entry more than there are lines, also when the text ends with a line
        // end.
        EXPECT_EQ(text.lineStart.size(), c.lines.size() + 1) << c.what;
    }
}

TEST(CipherText, WideCharactersAreReplaced) {
    // A character two columns wide would push the rest of its row aside, and the decipherment
    // would no longer stand letter under letter.
    const auto twoColumns = [](char32_t c) { return c == U'\u4e00' ? 2 : 1; };
    // The literal is split before B because B is a hex digit and would be read as part of \x80.
    const tui::CipherText text = tui::readCipherText("A\xe4\xb8\x80"
                                                     "B",
                                                     twoColumns);
    EXPECT_EQ(ascii(glyphsOf(text)), "A?B");
}

TEST(CipherText, LettersAndTheirWords) {
    const tui::CipherText text = tui::readCipherText("AB c'D\nE, F", kwtest::oneColumn);
    // The blank is glyph 2 and the apostrophe glyph 4, so c and D are 3 and 5. The line end has no
    // glyph, which makes E number 6; the comma and blank after it put F at 9.
    EXPECT_EQ(text.letters, (std::vector<std::size_t>{0, 1, 3, 5, 6, 9}));
    // Blank-separated words: AB, c'D, and on the next line E, and F.
    EXPECT_EQ(text.wordOfLetter, (std::vector<std::size_t>{0, 0, 1, 1, 2, 3}));
}

TEST(TextLayout, WrapsAtBlanks) {
    struct Case {
        const char* what;
        std::string text;
        int width;
        std::vector<std::string> rows;
    };
    // A row ends at the last blank that still lets it fit, and the blanks there are dropped. Only
    // a word too long for a row is cut: at width 4, ABCDEFGHIJ K gives ABCD and EFGH, and the
    // remaining IJ shares its row with K.
    const Case cases[] = {
        {"a line that fits", "AB CD", 5, {"AB CD"}},
        {"broken at the last blank that fits", "AB CD EF", 5, {"AB CD", "EF"}},
        {"a blank just past the width", "ABCDE FG", 5, {"ABCDE", "FG"}},
        {"blanks at a break are not shown", "AB   CD", 4, {"AB", "CD"}},
        {"a word longer than the width is split", "ABCDEFGHIJ K", 4, {"ABCD", "EFGH", "IJ K"}},
        {"punctuation stays with its word", "AB, CD.", 4, {"AB,", "CD."}},
        {"lines keep their own breaks", "AB\nCD", 10, {"AB", "CD"}},
        {"an empty line keeps its row", "AB\n\nCD", 10, {"AB", "", "CD"}},
        {"leading blanks kept", "  AB", 10, {"  AB"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rowsOf(c.text, c.width), c.rows) << c.what;
    }
}

TEST(TextLayout, RowOfEveryLetter) {
    const tui::CipherText text = tui::readCipherText("AB CD EF\nGH", kwtest::oneColumn);
    const tui::TextLayout layout = tui::layOutText(text, 5);
    // At width 5 the rows are AB CD, EF and GH. The blank at glyph 5 falls at the break, so the
    // second row starts at glyph 6, and GH starts a row of its own because it is a new line.
    const std::size_t expected[] = {0, 0, 0, 0, 1, 1, 2, 2};
    for (std::size_t i = 0; i < text.letters.size(); ++i) {
        EXPECT_EQ(tui::rowOfGlyph(layout, text.letters[i]), expected[i]) << "letter " << i;
    }
}

} // namespace
