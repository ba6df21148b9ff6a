// Enter: every word of the dictionary that fits the cursor's word and the key so far, in
// list order, read beside the key loop; Up/Down choose, Enter writes the chosen word into
// the key, Esc closes, a letter closes the list and is typed. / asks for a pattern to look
// for instead, Ctrl-W goes on to the next set of lists.
#include "keywright/tui/candidate_list.h"
#include "keywright/tui/commands.h"
#include "keywright/tui/text_motion.h"
#include "keywright/tui/views.h"
#include "keywright/tui/word_lists.h"
#include "keywright/tui/word_pattern.h"
#include "model/letters.h"
#include "model/word_lengths.h"
#include "platform/shown_name.h"

#include <algorithm>
#include <string>

namespace tui {
namespace {

// The % marks where showPatternPrompt puts the pattern typed so far. It must stay in the text,
// since the result of the search for it is used unchecked.
constexpr const char* patternPrompt = "Find: %  (A-Z cipher letters, a-z known, ? any)";

// Scrolls no further than needed to bring the chosen word into view. With 10 rows and top 0,
// choosing index 12 sets top to 12 + 1 - 10 = 3, so rows 3 to 12 show and the chosen word is the
// last of them.
void keepChosenShown(WorkbenchState& state) {
    CandidateList& list = state.candidates;
    const std::size_t shown = candidateRows(state);
    if (list.chosen < list.top) {
        list.top = list.chosen;
    } else if (list.chosen >= list.top + shown) {
        list.top = list.chosen + 1 - shown;
    }
}

// Asks for the list of word's length in the set in use to be read for word.
void requestCandidates(WorkbenchState& state, const std::string& word, std::size_t firstLetter) {
    const int length = static_cast<int>(word.size());
    if (length < model::shortestWord || length > model::longestWord) {
        std::string message = "The word lists hold words of ";
        message += std::to_string(model::shortestWord) + " to " +
                   std::to_string(model::longestWord) + " letters; " + word + " has " +
                   std::to_string(length) + ".";
        setStatus(state, message);
        return;
    }
    // One read at a time: while one is under way a new request is refused, not queued.
    if (state.listReading.busy) {
        setStatus(state, "A word list is being read (Esc stops it)");
        return;
    }
    const WordSet set = wordSetInUse(state);
    const auto list = findWordList(length, set);
    if (!list) {
        setStatus(state,
                  "No word list for words of " + std::to_string(length) + " letters in the " +
                      platform::shownName(set.name, true) + " lists",
                  true);
        return;
    }
    const std::string listName = platform::shownName(shownListName(*list, set), true);
    // Nothing is read here; the request is only left in the state for the key loop's side to pick
    // up. It carries the key and its version because the key may change during the read:
    // takeCandidateRead compares the versions before it opens the list.
    state.listReading.wanted =
        CandidateRequest{word, firstLetter, *list, listName, state.key, state.keyVersion};
    showListProgress(state, listName, std::nullopt);
}

void showPatternPrompt(WorkbenchState& state) {
    std::string prompt = patternPrompt;
    prompt.replace(prompt.find('%'), 1, state.typedPattern + "_");
    setStatus(state, prompt);
}

} // namespace

void openCandidatesCommand(WorkbenchState& state, const KeyEvent&) {
    if (!hasLetters(state)) {
        setStatus(state, nothingToSolve);
        return;
    }
    std::size_t first = 0;
    std::size_t last = 0;
    // first and last are both part of the run, hence the <= in the loop below. They count letters,
    // not glyphs, so each goes through text.letters to find its glyph.
    letterRun(state.text, state.cursor, first, last);
    std::string word;
    for (std::size_t i = first; i <= last; ++i) {
        word += cipherCapital(state.text.glyphs[state.text.letters[i]]);
    }
    requestCandidates(state, word, first);
}

// A request still waiting can simply be withdrawn, and the message is set at once. A read already
// under way can only be asked to stop: the flag stays set until takeCandidateRead sees it, clears
// it and reports the stop.
void stopListCommand(WorkbenchState& state, const KeyEvent&) {
    if (state.listReading.wanted) {
        setStatus(state, "Stopped reading " + state.listReading.wanted->listName);
        state.listReading.wanted.reset();
    } else if (state.listReading.busy) {
        state.listReading.stopWanted = true;
    }
}

void nextWordSetCommand(WorkbenchState& state, const KeyEvent&) {
    if (state.wordSets.empty()) {
        setStatus(state, "Words from the starter lists, the only set here");
        return;
    }
    // Wraps round after the last set: with three sets, 2 is followed by (2 + 1) % 3 = 0. The check
    // for an empty list above also keeps this from dividing by zero.
    state.wordSetInUse = (state.wordSetInUse + 1) % state.wordSets.size();
    const WordSet set = wordSetInUse(state);
    setStatus(state, "Words from the " + platform::shownName(set.name, true) +
                         " lists (Ctrl-W: the next set)");
}

void patternCommand(WorkbenchState& state, const KeyEvent&) {
    state.mode = Mode::Pattern;
    state.typedPattern.clear();
    showPatternPrompt(state);
}

// Keys that leave the prompt return; the others break and reach the end, where the prompt is
// written again with the pattern as it now stands.
void patternKey(WorkbenchState& state, const KeyEvent& key) {
    switch (key.kind) {
    case KeyKind::Escape:
        state.mode = Mode::Text;
        setStatus(state, "");
        return;
    case KeyKind::Backspace:
        if (!state.typedPattern.empty()) {
            state.typedPattern.pop_back();
        }
        break;
    case KeyKind::Enter:
        if (state.typedPattern.empty()) {
            break;
        }
        // The mode goes back to Text before the request, because takeCandidateRead does not open a
        // list while the mode is still Pattern.
        state.mode = Mode::Text;
        requestCandidates(state, state.typedPattern, state.cursor);
        return;
    case KeyKind::Character: {
        // The range is checked before the cast to char, which would otherwise cut a wider
        // character down to its low byte: U+0141 would pass for 0x41, the letter A.
        const auto typed = key.ch < 0x80
                               ? patternFromTyped(std::string(1, static_cast<char>(key.ch)))
                               : std::nullopt;
        if (typed && state.typedPattern.size() < static_cast<std::size_t>(model::longestWord)) {
            state.typedPattern += *typed;
        }
        break;
    }
    default:
        break;
    }
    showPatternPrompt(state);
}

// Moves of the choice break and share the scrolling and the status line at the end; everything
// else returns with its own message or none. count - 1 relies on the list holding at least one
// word, which takeCandidateRead ensures by not opening an empty one.
void candidateListKey(WorkbenchState& state, const KeyEvent& key) {
    CandidateList& list = state.candidates;
    const std::size_t count = list.words.size();
    const std::size_t page = candidateRows(state);
    switch (key.kind) {
    case KeyKind::Up:
        list.chosen = list.chosen > 0 ? list.chosen - 1 : 0;
        break;
    case KeyKind::Down:
        list.chosen = std::min(list.chosen + 1, count - 1);
        break;
    case KeyKind::PageUp:
        // The comparison comes first because the index is unsigned: from 7 with a page of 10, a
        // plain subtraction would wrap to a huge number instead of stopping at 0.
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
    case KeyKind::Character:
        // A letter closes the list and is typed, as in the text; / asks for a pattern.
        if (model::isLetter(static_cast<int>(key.ch)) || key.ch == U'/') {
            // The mode is changed first, so that handleKey takes the key as one typed in the text
            // and not as one for this list.
            state.mode = Mode::Text;
            handleKey(state, key);
            return;
        }
        setStatus(state, "Up/Down choose a word, Enter takes it, Esc closes the list");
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
        // A pattern of known letters and blanks alone, such as "a?e", can be looked up, but its
        // words have no place in the key to be written to.
        if (!hasCipherLetters(list.word)) {
            setStatus(state, "The pattern " + list.word +
                                 " names no cipher letter: nothing to take (Esc closes)");
            return;
        }
        // Must come before the mode changes: trialKey gives back the key unchanged unless the mode
        // is Candidates, and the word would then be lost.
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
