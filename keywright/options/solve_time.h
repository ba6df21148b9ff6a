// How long the solver may search when a face asks it for a solve or a hint: the same default
// and the same limits in every face.
#pragma once

namespace options {

constexpr int defaultSolveTimeMs = 2000;
constexpr int longestSolveTimeMs = 3600000;

} // namespace options
