// Running one of the kit's tools as a child process: in a given directory, standard input
// from /dev/null, standard output and error to /dev/null.
#pragma once

#include <string>

namespace bench {

// The path of a program of the build ("lexgrow", "lexsort", "solvara").
std::string programPath(const char* name);

// Runs program with one argument in dir and waits for it; its exit status, or -1 when it
// could not be run or did not exit normally.
int runTool(const std::string& program, const char* argument, const std::string& dir);

} // namespace bench
