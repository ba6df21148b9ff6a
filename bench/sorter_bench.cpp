// The sorter end to end on a list of 1500 entries: reading, sorting, writing and the
// exchange of the three file names. The list is written afresh outside the timed part.
#include "bench/run_tool.h"
#include "bench/scratch_data.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <string>

namespace {

constexpr std::size_t entryCount = 1500;

void BM_SorterRun(benchmark::State& run) {
    const std::filesystem::path dir = std::filesystem::path(bench::scratchDir()) / "sorter";
    std::filesystem::create_directories(dir);
    const std::string lexsort = bench::programPath("lexsort");
    const std::string& unsorted = bench::sorterListBytes(entryCount);
    for (auto _ : run) {
        std::filesystem::remove(dir / "BENCH.BAK");
        std::filesystem::remove(dir / "BENCH.SRT");
        bench::writeFile((dir / "BENCH.DCT").string(), unsorted);
        const auto start = std::chrono::steady_clock::now();
        const int status = bench::runTool(lexsort, "BENCH", dir.string());
        const auto end = std::chrono::steady_clock::now();
        if (status < 0 || !std::filesystem::exists(dir / "BENCH.BAK") ||
            std::filesystem::exists(dir / "BENCH.SRT")) {
            run.SkipWithError("lexsort did not exchange the files");
            return;
        }
        run.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BM_SorterRun)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
