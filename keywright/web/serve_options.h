// The options of `keywright serve`, read from its arguments.
#pragma once

#include "keywright/options/solve_time.h"

#include <string>
#include <vector>

namespace web {

enum class ServeParse { Run, Help, Error };

constexpr int highestPort = 65535;
constexpr int shortestSolveMs = 100;
constexpr int longestSolveMs = 600000;

struct ServeOptions {
    int port = 0;                                  // 0: a free port
    std::string folder = ".";                      // DIR
    int solveTimeMs = options::defaultSolveTimeMs; // how long one hint or solve may search
};

// Reads the arguments after "serve"; on Error, message holds the one line to report.
ServeParse parseServeOptions(const std::vector<std::string>& args, ServeOptions& options,
                             std::string& message);

// The text of `keywright serve --help`.
extern const char* const serveHelp;

} // namespace web
