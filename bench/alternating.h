// A path of the kit timed beside its baseline and beside reading the same bytes alone: the
// three run one after the other, round after round, so that a change of load on the
// machine falls on all of them alike; the medians of the rounds are reported.
#pragma once

#include <benchmark/benchmark.h>
#include <functional>
#include <vector>

namespace bench {

// One run of a contender; false when it did not do its job (the comparison then stops).
using Contender = std::function<bool()>;

struct Contenders {
    Contender kit;
    Contender baseline;
    Contender bytesAlone; // the file's bytes read and nothing done with them
};

double median(std::vector<double> values);

// Runs the contenders alternately for the given rounds inside the benchmark's one iteration
// and sets its counters: kit_ms, baseline_ms and bytes_ms (median times), ratio (median of
// the rounds' kit / baseline), kit_to_bytes and baseline_to_bytes (the same against the
// bytes alone). Reports an error through run when a contender fails.
void compareAlternately(benchmark::State& run, const Contenders& contenders, int rounds);

} // namespace bench
