// The benchmark's data, made on first use in one scratch directory under the system's temp
// directory and removed at the end of the run.
#pragma once

#include <string>
#include <vector>

namespace bench {

// The scratch directory of this run (created on first use).
const std::string& scratchDir();
// Removes the scratch directory with everything in it.
void removeScratchDir();

// A cipher text of about the given size: words of capitals and small letters, blanks,
// some punctuation, CR LF line ends. Written once per name; returns its path.
std::string cipherTextFile(const std::string& name, std::size_t bytes);

// A directory of its own for each count, holding 08.dct: count distinct-looking
// eight-letter capital entries (CR LF), none of them eight equal letters. Returns the
// directory.
std::string eightLetterListDir(std::size_t count);

// A directory holding copies of the starter word lists and "words.txt", a text of count
// words all taken from those lists. Returns the directory; words receives the words in
// text order (capitals).
std::string adderDir(std::size_t count, std::vector<std::string>* words);

// The unsorted list of count eight-letter entries that the sorter benchmark writes afresh
// before each run (CR LF line ends).
const std::string& sorterListBytes(std::size_t count);

// Writes bytes to path, replacing the file.
void writeFile(const std::string& path, const std::string& bytes);

} // namespace bench
