// The dictionary's word lists for the candidate list: the list of a word length from the
// current directory, or else from the installed starter lists; and the entries of a list
// that fit a cipher word and the key, in list order.
#pragma once

#include "keywright/tui/key_edits.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tui {

constexpr int shortestListedWord = 2;
constexpr int longestListedWord = 18;

// The installed starter lists beside the program: PREFIX/share/keywright/words for a
// program in PREFIX/bin.
std::filesystem::path installedWordsDir(const std::filesystem::path& program);
// The program's own path (from /proc/self/exe, else argv0 when it names a path).
std::filesystem::path programPath(const char* argv0);

// The list for words of length letters: NN.dct in the current directory (any case), else
// in installedDir; none when neither has it.
std::optional<std::filesystem::path> findWordList(int length,
                                                  const std::filesystem::path& installedDir);

enum class ListRead { Read, Missing };

// The entries of list that fit word (capitals) under key, in list order, as the model's
// dictionary search reads them; a word listed twice (in either case) is given once. A list
// that is no regular file (a FIFO, a directory) is Missing, never waited on.
ListRead fittingWords(const std::filesystem::path& list, std::string_view word, const Key& key,
                      std::vector<std::string>& out);

} // namespace tui
