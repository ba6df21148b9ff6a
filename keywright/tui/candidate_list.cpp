/*
 * Works out the key a candidate word would give, and brings a finished list read into the state.
 * takeCandidateRead runs once a read has ended: it clears the reading flags, drops the words if
 * the read was stopped, failed or has gone stale, and otherwise opens the list. trialKey then
 * works from that open list on a copy of the key, so the state stays as it is until a caller
 * stores the result.
 */
#include "keywright/tui/candidate_list.h"

namespace tui {

std::string wordsFit(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " word fits" : " words fit");
}

Key trialKey(const WorkbenchState& state) {
    Key key = state.key;
    const CandidateList& list = state.candidates;
    if (state.mode != Mode::Candidates || list.chosen >= list.words.size()) {
        return key;
    }
    const std::string& word = list.words[list.chosen];
    for (std::size_t i = 0; i < list.word.size() && i < word.size(); ++i) {
        if (list.word[i] < 'A' || list.word[i] > 'Z') {
            continue; // a known letter or a blank of a typed pattern
        }
        // List words may be in capitals, while the key gets small letters: 'D' - 'A' + 'a' is 'd'.
        // With the word XYX and the candidate DID, X is given d and Y is given i.
        const char plain =
            word[i] >= 'A' && word[i] <= 'Z' ? static_cast<char>(word[i] - 'A' + 'a') : word[i];
        assignLetter(key, list.word[i], plain);
    }
    return key;
}

void takeCandidateRead(WorkbenchState& state, const CandidateRequest& request, ListRead outcome,
                       std::vector<std::string> words) {
    state.listReading.busy = false;
    if (state.listReading.stopWanted) {
        outcome = ListRead::Stopped; // Esc came as the read ended
    }
    state.listReading.stopWanted = false;
    switch (outcome) {
    case ListRead::Stopped:
        setStatus(state, "Stopped reading " + request.listName);
        return;
    case ListRead::Missing:
        setStatus(state, request.listName + " is no word list that can be read", true);
        return;
    case ListRead::Read:
        break;
    }
    // The words were picked to fit the key as it stood at the request; after a change they may
    // contradict it, so they are dropped.
    if (state.keyVersion != request.keyVersion) {
        setStatus(state,
                  "The key changed while " + request.listName + " was read; Enter reads it again");
        return;
    }
    if (words.empty()) {
        setStatus(state, "No word of " + request.listName + " fits " + request.word);
        return;
    }
    if (state.mode != Mode::Text && state.mode != Mode::Report) {
        return; // something else was opened meanwhile
    }
    state.candidates =
        CandidateList{request.word, request.firstLetter, std::move(words), request.listName, 0, 0};
    state.mode = Mode::Candidates;
    // words was moved into the state above, so the count has to come from the list there.
    setStatus(state, wordsFit(state.candidates.words.size()) + " " + request.word + " (" +
                         request.listName + ")");
}

void showListProgress(WorkbenchState& state, const std::string& listName,
                      std::optional<int> percent) {
    std::string text = "Reading " + listName;
    if (percent) {
        text += ": " + std::to_string(*percent) + "%";
    }
    setStatus(state, text + " (Esc stops)");
}

} // namespace tui
