// Looking one word up in the word list of its length and offering it for addition. Each list
// is read once and kept (see known_words.h); the look-up of a word not found, with its
// question and its append, holds the list's lock, so that two tools never add the same word
// twice or lose one.
#pragma once

namespace adder {

enum class LookUpResult { Done, MissingList, AppendFailed, ListInUse, AnswersEnded, OutputFailed };

// word holds length capitals. Words outside 2..18 letters are passed over silently.
LookUpResult lookUpWord(const char* word, int length);

} // namespace adder
