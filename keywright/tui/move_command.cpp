// Moving the cursor: Left/Right by letter, Up/Down by row, Home/End to the row's ends,
// Tab/Shift-Tab by word, PgUp/PgDn by a screen, and a mouse click on a letter.
#include "keywright/tui/commands.h"
#include "keywright/tui/text_motion.h"

#include <algorithm>

namespace tui {
namespace {

// The letter shown at a screen cell, if any.
std::optional<std::size_t> letterAtCell(const WorkbenchState& state, int row, int column) {
    const ScreenLayout& screen = state.screen;
    const int inText = row - screen.textTop;
    if (inText < 0 || inText >= screen.textLines * rowsPerTextLine ||
        inText % rowsPerTextLine == rowsPerTextLine - 1 || column < screen.textColumn) {
        return std::nullopt;
    }
    const std::size_t layoutRow = state.top + static_cast<std::size_t>(inText / rowsPerTextLine);
    if (layoutRow >= state.layout.rows.size()) {
        return std::nullopt;
    }
    const LayoutRow& shown = state.layout.rows[layoutRow];
    // The test above has ruled out columns left of the text, so the difference is not negative
    // when it becomes unsigned.
    const std::size_t offset = column - screen.textColumn;
    if (offset >= shown.length) {
        return std::nullopt;
    }
    const std::size_t glyph = shown.start + offset;
    const std::size_t letter = letterAtOrAfter(state.text, glyph);
    // The search may have gone on to a later letter; without this test a click on a blank or a
    // mark would jump there.
    if (letter >= state.text.letters.size() || state.text.letters[letter] != glyph) {
        return std::nullopt;
    }
    return letter;
}

// Scrolls by a screen and puts the cursor on the first letter shown.
void page(WorkbenchState& state, bool down) {
    const std::size_t lines = std::max(state.screen.textLines, 1);
    const std::size_t rows = state.layout.rows.size();
    // The last top that still fills the screen: 50 rows on 20 lines give 30, so paging down from
    // 20 stops at 30, not 40.
    const std::size_t lastTop = rows > lines ? rows - lines : 0;
    if (down) {
        if (state.top >= lastTop) {
            state.cursor = state.text.letters.size() - 1;
            followCursor(state);
            return;
        }
        state.top = std::min(state.top + lines, lastTop);
    } else {
        if (state.top == 0) {
            state.cursor = 0;
            return;
        }
        state.top = state.top > lines ? state.top - lines : 0;
    }
    const std::size_t letter = letterAtOrAfter(state.text, state.layout.rows[state.top].start);
    // When only letterless rows follow, the search can run past the end, and the last letter is
    // taken instead.
    state.cursor = std::min(letter, state.text.letters.size() - 1);
    const std::size_t keptTop = state.top;
    followCursor(state);
    // A page without letters keeps the view where the page went.
    if (cursorRow(state) < keptTop + lines) {
        // If the cursor's row lies below the page, the top that followCursor left stands instead.
        state.top = keptTop;
    }
}

} // namespace

void moveCommand(WorkbenchState& state, const KeyEvent& key) {
    if (!hasLetters(state)) {
        return;
    }
    const CipherText& text = state.text;
    // Needs the test for letters above: with none, the subtraction would wrap round to a huge
    // index.
    const std::size_t last = text.letters.size() - 1;
    switch (key.kind) {
    case KeyKind::Left:
        state.cursor = state.cursor > 0 ? state.cursor - 1 : 0;
        break;
    case KeyKind::Right:
        state.cursor = std::min(state.cursor + 1, last);
        break;
    case KeyKind::Up:
    case KeyKind::Down:
        state.cursor = letterOnNextRow(text, state.layout, state.cursor, key.kind == KeyKind::Up);
        break;
    case KeyKind::Home:
    case KeyKind::End:
        state.cursor = rowEndLetter(text, state.layout, state.cursor, key.kind == KeyKind::End);
        break;
    case KeyKind::Tab:
    case KeyKind::BackTab:
        state.cursor = wordStartLetter(text, state.cursor, key.kind == KeyKind::Tab);
        break;
    case KeyKind::PageUp:
    case KeyKind::PageDown:
        page(state, key.kind == KeyKind::PageDown);
        // Returns rather than breaks, since page has already followed the cursor and a second
        // followCursor could undo the top it put back.
        return;
    case KeyKind::Click:
        if (const auto letter = letterAtCell(state, key.row, key.column)) {
            state.cursor = *letter;
        }
        break;
    default:
        return;
    }
    followCursor(state);
}

} // namespace tui
