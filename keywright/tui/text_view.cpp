// The text: each row of cipher text with its decipherment directly beneath, letter under
// letter. The cursor's letter stands out, and so does every other occurrence of its cipher
// letter; letters not solved yet show a placeholder; while a candidate is chosen, the
// letters it would give show in their own style, and so do the letters the solver is unsure
// of.
#include "keywright/tui/candidate_list.h"
#include "keywright/tui/views.h"

namespace tui {

void drawText(const WorkbenchState& state, CellGrid& grid) {
    const Key shownKey = trialKey(state);
    const char cursorCipher = cursorLetter(state);
    const std::size_t cursorGlyph = hasLetters(state) ? state.text.letters[state.cursor] : 0;
    const std::size_t rows = state.layout.rows.size();
    for (int line = 0; line < state.screen.textLines; ++line) {
        const std::size_t layoutRow = state.top + static_cast<std::size_t>(line);
        if (layoutRow >= rows) {
            break;
        }
        const LayoutRow& shown = state.layout.rows[layoutRow];
        const int cipherRow = state.screen.textTop + line * rowsPerTextLine;
        for (std::size_t i = 0; i < shown.length; ++i) {
            const std::size_t at = shown.start + i;
            const char32_t glyph = state.text.glyphs[at];
            const int column = state.screen.textColumn + static_cast<int>(i);
            if (!isCipherLetter(glyph)) {
                grid.put(cipherRow, column, glyph, Style::Normal);
                grid.put(cipherRow + 1, column, glyph, Style::Normal);
                continue;
            }
            const char cipher = cipherCapital(glyph);
            const std::size_t index = cipher - 'A';
            const char plain = shownKey[index];
            Style cipherStyle = Style::Cipher;
            Style plainStyle = plain == noLetter ? Style::Unknown : Style::Plain;
            if (plain != state.key[index]) {
                plainStyle = Style::Trial;
            } else if (plain != noLetter && plain == state.doubtful[index]) {
                plainStyle = Style::Doubtful;
            }
            if (hasLetters(state) && at == cursorGlyph) {
                cipherStyle = Style::Cursor;
                plainStyle = Style::Cursor;
            } else if (cipher == cursorCipher) {
                cipherStyle = Style::Same;
                if (plainStyle != Style::Trial) {
                    plainStyle = Style::SamePlain;
                }
            }
            grid.put(cipherRow, column, static_cast<char32_t>(cipher), cipherStyle);
            grid.put(cipherRow + 1, column,
                     plain == noLetter ? unknownGlyph : static_cast<char32_t>(plain), plainStyle);
        }
    }
}

} // namespace tui
