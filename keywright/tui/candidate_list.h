// The candidate list's parts that stand apart from its keys: the key a chosen word would
// give, and a list read taken into the state.
#pragma once

#include "keywright/tui/workbench_state.h"

#include <optional>
#include <string>
#include <vector>

namespace tui {

// The key with the chosen word of the open list written into it at the places of its cipher
// letters (the key itself when no list is open).
Key trialKey(const WorkbenchState& state);

// "1 word fits", "3 words fit".
std::string wordsFit(std::size_t count);

// Opens the list read for request (the words that fit, in list order), or says why not.
void takeCandidateRead(WorkbenchState& state, const CandidateRequest& request, ListRead outcome,
                       std::vector<std::string> words);
// The status line while the list listName is read: how far the read got, when known.
void showListProgress(WorkbenchState& state, const std::string& listName,
                      std::optional<int> percent);

} // namespace tui
