// Ctrl-R: a crib. The word typed is looked for at every place of the text where it fits the
// letters' pattern and the key so far; Up and Down choose a place, Enter gives its cipher
// letters the word's letters (one undo step), Esc closes.
#include "keywright/tui/commands.h"

#include "solver/cipher_layout.h"

#include <algorithm>

namespace tui {
namespace {

// Longest crib word: the longest a word of the lists can be.
constexpr std::size_t longestCrib = 18;

// The text as the crib search reads it, one byte per glyph (a non-ASCII glyph as a blank)
// and a line break between lines, with the glyph of every byte.
struct CribText {
    std::string bytes;
    std::vector<std::size_t> glyphOf;
};

CribText cribText(const CipherText& text) {
    CribText out;
    for (std::size_t line = 0; line + 1 < text.lineStart.size(); ++line) {
        for (std::size_t g = text.lineStart[line]; g < text.lineStart[line + 1]; ++g) {
            const char32_t glyph = text.glyphs[g];
            out.bytes += glyph < 0x80 ? static_cast<char>(glyph) : ' ';
            out.glyphOf.push_back(g);
        }
        out.bytes += '\n';
        out.glyphOf.push_back(text.lineStart[line + 1]);
    }
    return out;
}

std::size_t lineOfGlyph(const CipherText& text, std::size_t glyph) {
    const auto after = std::upper_bound(text.lineStart.begin(), text.lineStart.end(), glyph);
    return static_cast<std::size_t>(after - text.lineStart.begin()) - 1;
}

void findPlaces(WorkbenchState& state) {
    CribPrompt& crib = state.crib;
    crib.places.clear();
    crib.chosen = 0;
    if (crib.word.empty()) {
        return;
    }
    const CribText text = cribText(state.text);
    const bool undivided = solver::looksUndivided(solver::layoutCipher(text.bytes));
    for (const solver::CribPlace& place :
         solver::cribPlaces(text.bytes, crib.word, plainKeyOf(state.key), undivided)) {
        CribPlaceShown shown;
        shown.place = place;
        const std::size_t glyph = text.glyphOf[place.offset];
        shown.firstLetter = letterAtOrAfter(state.text, glyph);
        shown.line = lineOfGlyph(state.text, glyph);
        for (std::size_t i = place.offset; i < place.offset + place.length; ++i) {
            if (model::isLetter(text.bytes[i])) {
                shown.cipher += model::upperCase(text.bytes[i]);
            }
        }
        crib.places.push_back(std::move(shown));
    }
}

void applyPlace(WorkbenchState& state) {
    const CribPrompt& crib = state.crib;
    if (crib.places.empty()) {
        setStatus(state, "The crib " + crib.word + " fits no place of the text", true);
        return;
    }
    const CribPlaceShown& chosen = crib.places[crib.chosen];
    const solver::PlainKey withWord = solver::withCrib(plainKeyOf(state.key), chosen.place);
    Key after = state.key;
    for (std::size_t c = 0; c < after.size(); ++c) {
        if (withWord[c] != 0) {
            after[c] = withWord[c];
        }
    }
    state.mode = Mode::Text;
    state.cursor = std::min(chosen.firstLetter, state.text.letters.size() - 1);
    followCursor(state);
    changeKey(state, after);
    setStatus(state, "Crib " + crib.word + " put on " + chosen.cipher + " (Ctrl-Z takes it back)");
    offerKeyedFill(state);
}

} // namespace

void cribCommand(WorkbenchState& state, const KeyEvent&) {
    if (!hasLetters(state)) {
        setStatus(state, nothingToSolve);
        return;
    }
    state.crib = CribPrompt{};
    state.mode = Mode::Crib;
    setStatus(state, "Crib: type a word of the plain text");
}

void cribKey(WorkbenchState& state, const KeyEvent& key) {
    CribPrompt& crib = state.crib;
    switch (key.kind) {
    case KeyKind::Escape:
        state.mode = Mode::Text;
        setStatus(state, "Crib closed");
        return;
    case KeyKind::Enter:
        applyPlace(state);
        return;
    case KeyKind::Up:
        crib.chosen = crib.chosen > 0 ? crib.chosen - 1 : 0;
        return;
    case KeyKind::Down:
        crib.chosen = crib.chosen + 1 < crib.places.size() ? crib.chosen + 1 : crib.chosen;
        return;
    case KeyKind::Backspace:
    case KeyKind::Delete:
        if (!crib.word.empty()) {
            crib.word.pop_back();
            findPlaces(state);
        }
        return;
    case KeyKind::Character:
        if (key.ch < 0x80 && model::isLetter(static_cast<int>(key.ch)) &&
            crib.word.size() < longestCrib) {
            crib.word += model::upperCase(static_cast<char>(key.ch));
            findPlaces(state);
        }
        return;
    default:
        return;
    }
}

} // namespace tui
