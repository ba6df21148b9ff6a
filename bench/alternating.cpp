/*
 * Times three callables against one another by wall clock and boils the rounds down to medians.
 * compareAlternately takes one timing of kit, baseline and bytesAlone per round through timeOf,
 * stores the times and their quotients in vectors, and after the benchmark loop hands each vector
 * to median for the run's counters. One failed run ends the comparison before a counter is set.
 */
#include "bench/alternating.h"

#include <algorithm>
#include <chrono>

namespace bench {

namespace {

// The time of one run in milliseconds, or a negative value when it failed.
double timeOf(const Contender& contender) {
    const auto start = std::chrono::steady_clock::now();
    const bool done = contender();
    const auto stop = std::chrono::steady_clock::now();
    // A steady clock interval is not negative, so -1.0 can only mean failure.
    return done ? std::chrono::duration<double, std::milli>(stop - start).count() : -1.0;
}

} // namespace

// Sorts its own copy, so the caller's vector keeps the order of the rounds.
double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    // Values 9, 3, 5 give 5; values 9, 3, 5, 11 give (5 + 9) / 2 = 7.
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

void compareAlternately(benchmark::State& run, const Contenders& contenders, int rounds) {
    std::vector<double> kit, baseline, bytes, ratio, kitToBytes, baselineToBytes;
    for (auto _ : run) {
        for (int round = 0; round < rounds; ++round) {
            const double k = timeOf(contenders.kit);
            const double b = timeOf(contenders.baseline);
            const double r = timeOf(contenders.bytesAlone);
            if (k < 0 || b < 0 || r < 0) {
                run.SkipWithError(k < 0   ? "the kit's path did not do its job"
                                  : b < 0 ? "the baseline did not do its job"
                                          : "the bytes could not be read");
                return;
            }
            kit.push_back(k);
            baseline.push_back(b);
            bytes.push_back(r);
            ratio.push_back(k / b);
            kitToBytes.push_back(k / r);
            baselineToBytes.push_back(b / r);
        }
    }
    run.counters["kit_ms"] = median(kit);
    run.counters["baseline_ms"] = median(baseline);
    run.counters["bytes_ms"] = median(bytes);
    run.counters["ratio"] = median(ratio);
    run.counters["kit_to_bytes"] = median(kitToBytes);
    run.counters["baseline_to_bytes"] = median(baselineToBytes);
}

} // namespace bench
