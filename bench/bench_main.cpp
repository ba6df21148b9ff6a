// The benchmark's main routine: the runs, then each figure beside its baseline and target,
// then the scratch data removed. A missed target is shown, never an error.
#include "bench/scratch_data.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// What the summary needs of one benchmark: its real time per iteration and its user counters by
// name.
struct Figure {
    double milliseconds = 0;
    std::map<std::string, double> counters;
};

// The console output as usual, each run's figures kept for the summary.
class RecordingReporter : public benchmark::ConsoleReporter {
  public:
    // The library hands over finished runs in batches; figures must be copied out here, since the
    // summary is printed only after all the runs.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Aggregates such as a mean over repetitions are left out, and so are runs ended by
            // SkipWithError. A failed benchmark therefore has no entry in figures, and its row is
            // missing from the summary.
            if (run.run_type != Run::RT_Iteration || run.error_occurred) {
                continue;
            }
            // The key is the bare function name, without suffixes such as /iterations:1 or
            // /real_time, so the summary can look up "BM_AdderScan20k". Repetitions share one
            // entry, and the last one reported wins.
            Figure& figure = figures[run.run_name.function_name];
            figure.milliseconds = run.GetAdjustedRealTime(); // every benchmark reports in ms
            for (const auto& [name, counter] : run.counters) {
                figure.counters[name] = counter.value;
            }
        }
        // Without this call the usual console table would lose its rows.
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, Figure> figures;
};

// The caller decides met, because the limits are not all compared alike: times and counters must
// stay below theirs, while ratios may equal it.
void printRow(const char* what, double value, const char* unit, const char* target, bool met) {
    std::printf("  %-34s %12.2f %-6s %-22s %s\n", what, value, unit, target,
                met ? "met" : "MISSED");
}

// A benchmark without a figure, for example one left out by --benchmark_filter, gets no row rather
// than a MISSED.
void printTime(const RecordingReporter& reporter, const char* what, const char* name, double limit,
               const char* target) {
    const auto figure = reporter.figures.find(name);
    if (figure != reporter.figures.end()) {
        printRow(what, figure->second.milliseconds, "ms", target,
                 figure->second.milliseconds < limit);
    }
}

// Like printTime, but for a user counter. The row is also dropped when the benchmark ran without
// setting that counter.
void printCounter(const RecordingReporter& reporter, const char* what, const char* name,
                  const char* counter, const char* unit, double limit, const char* target) {
    const auto figure = reporter.figures.find(name);
    if (figure == reporter.figures.end()) {
        return;
    }
    const auto value = figure->second.counters.find(counter);
    if (value != figure->second.counters.end()) {
        printRow(what, value->second, unit, target, value->second < limit);
    }
}

// A comparison run alternately inside one benchmark: its median times and median ratio.
void printMedianRatio(const RecordingReporter& reporter, const char* what, const char* name,
                      double limit, const char* target) {
    const auto figure = reporter.figures.find(name);
    if (figure == reporter.figures.end()) {
        return;
    }
    const auto& counters = figure->second.counters;
    const auto kit = counters.find("kit_ms");
    const auto baseline = counters.find("baseline_ms");
    const auto ratio = counters.find("ratio");
    // All three counters are needed, so the heading line is not printed without its ratio below
    // it.
    if (kit == counters.end() || baseline == counters.end() || ratio == counters.end()) {
        return;
    }
    std::printf("  %-34s %9.2f ms beside %.2f ms (medians)\n", what, kit->second, baseline->second);
    // The limit itself still meets the target: with a limit of 3.0, a ratio of exactly 3.0 is met
    // and 3.01 is missed.
    printRow("    median ratio to the baseline", ratio->second, "x", target,
             ratio->second <= limit);
}

// A path run alternately with its baseline and the bytes alone: the medians, the median
// ratio against the target and how far kit and baseline are from the bytes alone.
void printAgainstBytes(const RecordingReporter& reporter, const char* what, const char* name,
                       double limit, const char* target) {
    const auto figure = reporter.figures.find(name);
    if (figure == reporter.figures.end()) {
        return;
    }
    const auto& counters = figure->second.counters;
    // The order matters: the printing below picks the values by index, 0 to 2 for the times, 3 for
    // the ratio to the baseline, 4 and 5 for the distances from the bytes alone.
    const char* names[] = {"kit_ms", "baseline_ms",  "bytes_ms",
                           "ratio",  "kit_to_bytes", "baseline_to_bytes"};
    double values[6] = {};
    for (int i = 0; i < 6; ++i) {
        const auto value = counters.find(names[i]);
        // Every value is gathered before the first line is printed, so a missing counter drops the
        // whole block and not half of it.
        if (value == counters.end()) {
            return;
        }
        values[i] = value->second;
    }
    std::printf("  %-34s %9.2f ms beside %.2f ms, bytes alone %.2f ms (medians)\n", what, values[0],
                values[1], values[2]);
    printRow("    median ratio to the baseline", values[3], "x", target, values[3] <= limit);
    std::printf("  %-34s %12.2f x      (the baseline %.2f x)\n", "    kit to the bytes alone",
                values[4], values[5]);
}

// The names given here must equal the benchmark functions' names, and the counter names those the
// benchmarks set. A mismatch is silent: the row just disappears. The target text is printed as it
// stands, so it has to be changed together with the limit.
void printSummary(const RecordingReporter& reporter) {
    std::printf("\nFigures against their targets:\n");
    printAgainstBytes(reporter, "reading and counting, 10 MB", "BM_ReadCipherText10M", 1.5,
                      "within 1.5x");
    printAgainstBytes(reporter, "reading and counting, 100 MB", "BM_ReadCipherText100M", 1.5,
                      "within 1.5x");
    printAgainstBytes(reporter, "Match search, 200 000 entries", "BM_MatchSearch200k", 1.5,
                      "within 1.5x");
    printAgainstBytes(reporter, "Match search, 2 000 000 entries", "BM_MatchSearch2M", 1.5,
                      "within 1.5x");
    printMedianRatio(reporter, "lexgrow scan, 20 000 words", "BM_AdderScan20k", 3.0, "within 3x");
    printMedianRatio(reporter, "lexgrow scan, 200 000 words", "BM_AdderScan200k", 3.0, "within 3x");
    // Printed without a verdict, since the start has no target of its own; it explains a part of
    // the two scan times above.
    const auto start = reporter.figures.find("BM_AdderStart");
    if (start != reporter.figures.end()) {
        std::printf("  %-34s %12.2f ms     (included in the scan)\n", "    of it lexgrow's start",
                    start->second.milliseconds);
    }
    printTime(reporter, "lexsort, 1500 entries", "BM_SorterRun", 10.0, "under 10 ms");
    printCounter(reporter, "bytes of the first Select", "BM_ScreenSelect", "bytes", "bytes", 600,
                 "under 600 bytes");
    printCounter(reporter, "bytes of a later Select", "BM_ScreenSelect", "later_bytes", "bytes",
                 600, "under 600 bytes");
    // The counter is in bytes, so 8 KB is written as 8 * 1024 = 8192. The memory rows below count
    // in kB, where the same 8192 stands for 8 MB.
    printCounter(reporter, "bytes of a redraw after a report", "BM_ScreenRedraw", "bytes", "bytes",
                 8192, "under 8 KB");
    printTime(reporter, "start-up to the any-key line, 1 MB", "BM_Startup", 30.0, "under 30 ms");
    printCounter(reporter, "peak memory of the workbench", "BM_Startup", "peak_kB", "kB", 8192,
                 "under 8 MB");
    printCounter(reporter, "keywright: slowest key, 100 000", "BM_KeywrightKey", "worst_ms", "ms",
                 10, "under 10 ms");
    printCounter(reporter, "keywright: same, on a terminal", "BM_KeywrightKeyTerminal", "worst_ms",
                 "ms", 10, "under 10 ms");
    printCounter(reporter, "keywright: slowest word list", "BM_KeywrightCandidates", "worst_ms",
                 "ms", 20, "under 20 ms");
    printCounter(reporter, "keywright: bytes of a letter typed", "BM_KeywrightLetterBytes", "bytes",
                 "bytes", 2048, "only changed cells");
    printCounter(reporter, "serve: key round trip p99, 20 at once", "BM_WebKeyRoundTrip", "p99_ms",
                 "ms", 20, "under 20 ms");
    // The comparison is strict, so for a count of errors a limit of 1 lets only 0 pass, which is
    // the target "none".
    printCounter(reporter, "serve: failed key requests", "BM_WebKeyRoundTrip", "errors", "", 1,
                 "none");
    printCounter(reporter, "serve: failed solves, 50 at once", "BM_WebSolveSoak", "errors", "", 1,
                 "none");
    printCounter(reporter, "serve: memory growth while solving", "BM_WebSolveSoak", "growth_kB",
                 "kB", 8192, "under 8 MB");
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has already taken the library's own flags out of argv; whatever is left is
    // unknown and stops the program before a benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RecordingReporter reporter;
    // Passing the reporter puts it in place of the default display, which is how the figures reach
    // printSummary.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printSummary(reporter);
    benchmark::Shutdown();
    bench::removeScratchDir();
    return 0;
}
