// A whole file read into memory as bytes, at most a given size: for programs that take a
// text in one piece rather than as a DOS text file.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// The most a full-window face reads whole: far beyond any cryptogram, and little enough to
// hold in memory with room to spare.
constexpr std::size_t largestWholeText = std::size_t{64} << 20;

// The most a face that solves a puzzle by itself takes as one puzzle: no cryptogram comes
// near it, and a longer text (such as a device that never ends) is refused rather than read.
constexpr std::size_t largestPuzzleText = std::size_t{1} << 20;

// A size in whole mebibytes, as the messages that name a limit give it.
constexpr std::size_t wholeMebibytes(std::size_t bytes) {
    return bytes >> 20;
}

enum class WholeFileOutcome {
    Read,       // bytes holds the whole file
    CannotOpen, // error says why
    Directory,  // the name leads to a directory
    CannotRead, // a read failed; error says why
    TooLarge,   // the file holds more than the limit (a device that never ends, say)
};

// Reads the file of that name into bytes (emptied first).
WholeFileOutcome readWholeFile(const std::string& name, std::size_t limit, std::string& bytes,
                               int& error);

// The same for a descriptor that is already open, such as standard input; it stays open.
WholeFileOutcome readWholeDescriptor(int fd, std::size_t limit, std::string& bytes, int& error);

} // namespace platform
