// Enter: every word of the dictionary that fits the cursor's word and the key so far, in
// list order; Up/Down choose, Enter writes the chosen word into the key, Esc closes.
#include "keywright/tui/candidate_list.h"
#include "keywright/tui/commands.h"
#include "keywright/tui/text_motion.h"
#include "keywright/tui/views.h"
#include "keywright/tui/word_lists.h"

#include <algorithm>
#include <string>

namespace tui {
namespace {

// Rows of words the list shows at once; the view draws the same number.
std::size_t shownWords(const WorkbenchState& state) {
    return static_cast<std::size_t>(std::max(state.screen.textRows / 2 - 3, 1));
}

void keepChosenShown(WorkbenchState& state) {
    CandidateList& list = state.candidates;
    const std::size_t shown = shownWords(state);
    if (list.chosen < list.top) {
        list.top = list.chosen;
    } else if (list.chosen >= list.top + shown) {
        list.top = list.chosen + 1 - shown;
    }
}

std::string wordsFit(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " word fits" : " words fit");
}

} // namespace

void openCandidatesCommand(WorkbenchState& state, const KeyEvent&) {
    if (!hasLetters(state)) {
        setStatus(state, nothingToSolve);
        return;
    }
    std::size_t first = 0;
    std::size_t last = 0;
    letterRun(state.text, state.cursor, first, last);
    std::string word;
    for (std::size_t i = first; i <= last; ++i) {
        word += cipherCapital(state.text.glyphs[state.text.letters[i]]);
    }
    const int length = static_cast<int>(word.size());
    if (length < shortestListedWord || length > longestListedWord) {
        setStatus(state, "The word lists hold words of 2 to 18 letters; " + word + " has " +
                             std::to_string(length) + ".");
        return;
    }
    const auto list = findWordList(length, state.installedWords);
    std::vector<std::string> words;
    if (!list || fittingWords(*list, word, state.key, words) != ListRead::Read) {
        setStatus(state, "No word list for words of " + std::to_string(length) + " letters", true);
        return;
    }
    const std::string listName = list->filename().string();
    if (words.empty()) {
        setStatus(state, "No word of " + listName + " fits " + word);
        return;
    }
    state.candidates = CandidateList{word, first, std::move(words), listName, 0, 0};
    state.mode = Mode::Candidates;
    setStatus(state, wordsFit(state.candidates.words.size()) + " " + word);
}

void candidateListKey(WorkbenchState& state, const KeyEvent& key) {
    CandidateList& list = state.candidates;
    const std::size_t count = list.words.size();
    const std::size_t page = shownWords(state);
    switch (key.kind) {
    case KeyKind::Up:
        list.chosen = list.chosen > 0 ? list.chosen - 1 : 0;
        break;
    case KeyKind::Down:
        list.chosen = std::min(list.chosen + 1, count - 1);
        break;
    case KeyKind::PageUp:
        list.chosen = list.chosen > page ? list.chosen - page : 0;
        break;
    case KeyKind::PageDown:
        list.chosen = std::min(list.chosen + page, count - 1);
        break;
    case KeyKind::Home:
        list.chosen = 0;
        break;
    case KeyKind::End:
        list.chosen = count - 1;
        break;
    case KeyKind::Escape:
        state.mode = Mode::Text;
        setStatus(state, "");
        return;
    case KeyKind::Click: {
        const auto clicked = candidateAtCell(state, key.row, key.column);
        if (!clicked) {
            return;
        }
        if (*clicked != list.chosen) {
            list.chosen = *clicked;
            break;
        }
        // A click on the chosen word takes it, as Enter does.
        [[fallthrough]];
    }
    case KeyKind::Enter: {
        const Key after = trialKey(state);
        std::string chosen = list.words[list.chosen];
        for (char& c : chosen) {
            c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
        state.mode = Mode::Text;
        changeKey(state, after);
        setStatus(state, list.word + " is " + chosen);
        return;
    }
    default:
        setStatus(state, "Up/Down choose a word, Enter takes it, Esc closes the list");
        return;
    }
    keepChosenShown(state);
    setStatus(state, wordsFit(count) + " " + list.word + ": " + std::to_string(list.chosen + 1) +
                         " of " + std::to_string(count));
}

} // namespace tui
