// Running the kit's programs from end-to-end tests: a scratch directory of the test's own,
// and a program run through pipes with its standard output and exit status captured.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace e2e {

// The bytes of a file (empty when it cannot be read).
std::string readFile(const std::string& path);
// The names of the entries of a directory.
std::set<std::string> namesIn(const std::string& directory);

// A fresh directory for one test, removed with everything in it at the end.
class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;
    std::set<std::string> names() const { return namesIn(path_); }

  private:
    std::string path_;
};

struct RunResult {
    std::string out;
    std::string err;
    int status = -1; // exit status, or -1 when the program did not exit normally
    int signal = 0;  // the signal that ended it, if any
};

// The path of one of the kit's programs in the build ("solvara", "lexsort", "lexgrow").
std::string programPath(const std::string& name);
// A file of the source tree, by its path relative to the top.
std::string sourcePath(const std::string& relative);
// The build tree the programs were built in.
std::string buildDir();

// Runs program with args in directory dir, stdin fed from input, and waits (at most
// timeoutSeconds, then it is killed and the test fails).
RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& dir, const std::string& input = "",
                     int timeoutSeconds = 30);

} // namespace e2e
