// Looking one word up in the word list of its length and offering it for addition.
#pragma once

enum class LookUpResult { Done, MissingList, AppendFailed, AnswersEnded };

// word holds length capitals. Words outside 2..18 letters are passed over silently.
LookUpResult lookUpWord(const char* word, int length);
