// The dictionary's word lists for the candidate list: the sets of lists to choose from (the
// lists of the current directory or else the installed starter lists, the installed large
// lists, a folder of lists), the list of a word length in a set, and the entries of a list
// that fit a pattern and the key, in list order.
#pragma once

#include "keywright/tui/key_edits.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tui {

// The installed starter lists beside the program: PREFIX/share/keywright/words for a
// program in PREFIX/bin.
std::filesystem::path installedWordsDir(const std::filesystem::path& program);
// The installed large lists beside the starter lists: PREFIX/share/keywright/words-large.
std::filesystem::path largeWordsDir(const std::filesystem::path& installedWords);
// The program's own path (from /proc/self/exe, else argv0 when it names a path).
std::filesystem::path programPath(const char* argv0);

// A set of word lists, NN.dct in one folder; the starter set looks in the current directory
// first.
struct WordSet {
    std::string name; // as the status line names it: "starter", "large" or the folder
    std::filesystem::path folder;
    bool hereFirst = false;
};
constexpr const char* starterSetName = "starter";
constexpr const char* largeSetName = "large";
// The starter and the large set of an installation, and a folder of lists when one is given.
std::vector<WordSet> standardWordSets(const std::filesystem::path& installedWords,
                                      const std::filesystem::path& folder = {});

// The list for words of length letters in set: NN.dct (any case) in the current directory
// when the set looks there first, else in the set's folder; none when neither has it.
std::optional<std::filesystem::path> findWordList(int length, const WordSet& set);
// The list's name as shown: NN.dct when it is in the current directory, else the set's
// name, a slash and NN.dct.
std::string shownListName(const std::filesystem::path& list, const WordSet& set);

enum class ListRead { Read, Missing, Stopped };

// What a read beside the key loop shares with it: how far it got, and a wish to stop.
struct ListReadControl {
    std::atomic<bool> stop{false};
    std::atomic<std::uint64_t> bytesRead{0};
    std::atomic<std::uint64_t> bytesTotal{0};
};

// The entries of list that fit pattern (see word_pattern.h) under key, in list order: a line
// is one entry, its blanks at either end dropped, or none when it is not a word of the
// pattern's length; a word listed twice (in either case) is given once. The data ends at the
// file's end or at a Ctrl-Z. A list that is no regular file (a FIFO, a directory) is Missing,
// never waited on; Stopped when control's stop was set during the read.
ListRead fittingWords(const std::filesystem::path& list, std::string_view pattern, const Key& key,
                      std::vector<std::string>& out, ListReadControl* control = nullptr);

} // namespace tui
