// The folder the server works in (DIR): the puzzles a client may open and the word lists of
// the candidate list. A client names a file by its plain name in the folder; nothing it names
// can lead outside it: no folder part, no "..", no absolute path, and no symbolic link whose
// target lies outside.
#pragma once

#include "platform/whole_file.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace web {

// The largest puzzle the server reads or takes pasted, in bytes.
constexpr std::size_t puzzleSizeLimit = platform::largestPuzzleText;

enum class NameCheck {
    Inside,     // path holds the file in the folder
    BadName,    // empty, too long, a folder part, "." or "..", a control character
    Missing,    // no such file in the folder
    Outside,    // a symbolic link whose target lies outside the folder
    NotRegular, // a directory, a FIFO, a device
};

struct PuzzleEntry {
    std::string name;
    std::size_t size = 0;
};

class PuzzleFolder {
  public:
    // The folder as given; its canonical form is taken once, here.
    explicit PuzzleFolder(const std::filesystem::path& folder);

    const std::filesystem::path& path() const { return folder_; }

    // Checks a name a client gave for a file of the folder.
    NameCheck resolve(std::string_view name, std::filesystem::path& path) const;

    // The puzzles a client may open: the regular files of the folder (symbolic links that stay
    // inside it too) that are no word list, no hidden file and no larger than a puzzle may be,
    // in name order.
    std::vector<PuzzleEntry> puzzles() const;

    // The word list for words of length letters: NN.dct in the folder (any case, inside it),
    // else in installed; none when neither has a regular one.
    std::optional<std::filesystem::path> wordList(int length,
                                                  const std::filesystem::path& installed) const;

  private:
    bool staysInside(const std::filesystem::path& path) const;

    std::filesystem::path folder_;
};

// What a NameCheck means, for the client's error message.
std::string nameCheckMessage(NameCheck check, std::string_view name);

} // namespace web
