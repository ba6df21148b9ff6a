// The one place where the workbench calls the kit's model: the letter-pattern code, the
// known-letter template and the entry test of the dictionary search.
#pragma once

#include "keywright/tui/key_edits.h"

#include <string>
#include <string_view>

namespace tui::model {

// Code letters A, B, ... by first appearance, one per letter of word (capitals).
std::string patternCodeOf(std::string_view word);
// For each cipher letter of word, the key's plain letter or a blank.
std::string knownTemplateOf(std::string_view word, const Key& key);
// True when entry (a word-list entry) may stand for a word with this code and template.
bool entryFits(const std::string& code, const char* entry, const std::string& templ,
               const Key& key);

} // namespace tui::model
