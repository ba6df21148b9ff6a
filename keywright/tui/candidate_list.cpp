#include "keywright/tui/candidate_list.h"

namespace tui {

Key trialKey(const WorkbenchState& state) {
    Key key = state.key;
    const CandidateList& list = state.candidates;
    if (state.mode != Mode::Candidates || list.chosen >= list.words.size()) {
        return key;
    }
    const std::string& word = list.words[list.chosen];
    for (std::size_t i = 0; i < list.word.size() && i < word.size(); ++i) {
        const char plain =
            word[i] >= 'A' && word[i] <= 'Z' ? static_cast<char>(word[i] - 'A' + 'a') : word[i];
        assignLetter(key, list.word[i], plain);
    }
    return key;
}

} // namespace tui
