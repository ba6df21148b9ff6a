// Start-up of the workbench on a 1 MB cipher text: from exec to the banner's any-key line
// (the reading done), and the peak memory of the run.
#include "bench/pty_session.h"
#include "bench/run_tool.h"
#include "bench/scratch_data.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <string>

namespace {

void BM_Startup(benchmark::State& run) {
    const std::string text = bench::cipherTextFile("cipher1m.txt", 1024 * 1024);
    const std::string dir = std::filesystem::path(text).parent_path().string();
    const std::string solvara = bench::programPath("solvara");
    double peakKilobytes = 0;
    for (auto _ : run) {
        bench::PtySession session;
        if (!session.start(solvara, "cipher1m.txt", dir) ||
            !session.waitFor(" Press ANY key when ready. ", 0, 5000)) {
            run.SkipWithError("the workbench did not show its any-key line");
            return;
        }
        run.SetIterationTime(
            std::chrono::duration<double>(session.lastMatch() - session.started()).count());
        // Any key to the main screen, then Shift-F1 to quit.
        if (!session.send("x") || !session.send("\033[1;2P") || !session.finish(5000)) {
            run.SkipWithError("the workbench did not quit");
            return;
        }
        peakKilobytes = std::max(peakKilobytes, static_cast<double>(session.peakKilobytes()));
    }
    run.counters["peak_kB"] = peakKilobytes;
}
BENCHMARK(BM_Startup)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
