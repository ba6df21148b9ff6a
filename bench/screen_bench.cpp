// The bytes the presenter sends to the terminal: for a Select that changes one letter of a
// full text, and for the full redraw of the main screen after a report. The time of each
// iteration is from the last key to the last byte of its answer.
#include "bench/pty_session.h"
#include "bench/run_tool.h"
#include "bench/scratch_data.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <string>

namespace {

constexpr const char* anyKeyText = " Press ANY key when ready. ";
constexpr const char* keyF2 = "\033OQ";
constexpr const char* keyF10 = "\033[21~";
constexpr const char* keyShiftF1 = "\033[1;2P";
constexpr int quietMs = 100;
constexpr int waitMs = 5000;

// A session on a text that fills all 468 positions, at the main screen.
bool startAtMainScreen(bench::PtySession& session) {
    const std::string text = bench::cipherTextFile("screen.txt", 4000);
    const std::string dir = std::filesystem::path(text).parent_path().string();
    return session.start(bench::programPath("solvara"), "screen.txt", dir) &&
           session.waitFor(anyKeyText, 0, waitMs) && session.send("x") &&
           session.waitQuiet(quietMs, waitMs);
}

// Sends the key and counts what comes back until the output is quiet.
bool answerTo(bench::PtySession& session, const char* key, std::size_t& bytes, double& seconds) {
    const std::size_t before = session.bytes();
    const auto sent = std::chrono::steady_clock::now();
    if (!session.send(key) || !session.waitQuiet(quietMs, waitMs)) {
        return false;
    }
    bytes = session.bytes() - before;
    seconds = bytes == 0 ? 0.0 : std::chrono::duration<double>(session.lastOutput() - sent).count();
    return true;
}

void quit(benchmark::State& run, bench::PtySession& session) {
    if (!session.send(keyShiftF1) || !session.finish(waitMs)) {
        run.SkipWithError("the workbench did not quit");
    }
}

// The first Select after the main screen is drawn also turns the blank key and decipherment
// cells from the main screen's attribute to the highlight: "bytes" is that Select, the
// larger figure, "later_bytes" the mean of the Selects after it.
void BM_ScreenSelect(benchmark::State& run) {
    bench::PtySession session;
    if (!startAtMainScreen(session)) {
        run.SkipWithError("the workbench did not reach its main screen");
        return;
    }
    double firstBytes = -1;
    double laterBytes = 0;
    int laterCount = 0;
    bool toE = true;
    for (auto _ : run) {
        std::size_t bytes = 0;
        double seconds = 0;
        // The cipher letter E (typed e, as the Select takes it) always occurs; it is given e
        // and t in turn.
        if (!session.send(keyF10) || !session.waitQuiet(quietMs, waitMs) || !session.send("e") ||
            !session.waitQuiet(quietMs, waitMs) ||
            !answerTo(session, toE ? "e" : "t", bytes, seconds)) {
            run.SkipWithError("no answer to the Select");
            return;
        }
        toE = !toE;
        if (firstBytes < 0) {
            firstBytes = static_cast<double>(bytes);
        } else {
            laterBytes += static_cast<double>(bytes);
            ++laterCount;
        }
        run.SetIterationTime(seconds);
    }
    run.counters["bytes"] = firstBytes;
    run.counters["later_bytes"] = laterCount > 0 ? laterBytes / laterCount : 0;
    quit(run, session);
}
BENCHMARK(BM_ScreenSelect)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_ScreenRedraw(benchmark::State& run) {
    bench::PtySession session;
    if (!startAtMainScreen(session)) {
        run.SkipWithError("the workbench did not reach its main screen");
        return;
    }
    double totalBytes = 0;
    for (auto _ : run) {
        std::size_t bytes = 0;
        double seconds = 0;
        const std::size_t before = session.bytes();
        if (!session.send(keyF2) || !session.waitFor(anyKeyText, before, waitMs) ||
            !session.waitQuiet(quietMs, waitMs) || !answerTo(session, "x", bytes, seconds)) {
            run.SkipWithError("no redraw after the report");
            return;
        }
        totalBytes += static_cast<double>(bytes);
        run.SetIterationTime(seconds);
    }
    run.counters["bytes"] = benchmark::Counter(totalBytes, benchmark::Counter::kAvgIterations);
    quit(run, session);
}
BENCHMARK(BM_ScreenRedraw)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
