// The browser face under load, through keywright serve itself on the loopback address: a
// key's round trip (the request of a typed letter to the answer the page shows) with 20
// clients typing at once, and 50 clients each running solves one after another for a
// minute (KEYWRIGHT_BENCH_SOAK_SECONDS sets how long), where every run must end with its
// reading in the key, no request may fail and the server's memory must stay level.
#include "bench/scratch_data.h"
#include "bench/web_server.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

constexpr int typingClients = 20;
constexpr int keysPerClient = 300;
constexpr int solvingClients = 50;
constexpr int defaultSoakSeconds = 60;
constexpr auto runPoll = std::chrono::milliseconds(20);
constexpr auto memorySample = std::chrono::milliseconds(500);

double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

std::string austen() {
    std::ifstream in(std::string(KEYWRIGHT_SOURCE_DIR) + "/examples/08-long-austen.txt",
                     std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A text of its own for each client (a line of digits before the puzzle), so that each
// has its own puzzle and session file.
std::string clientText(int client) {
    return std::to_string(client) + "\n" + austen();
}

std::string scratchFolder(const std::string& name) {
    const std::string folder = bench::scratchDir() + "/" + name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "/puzzles");
    std::filesystem::create_directories(folder + "/state");
    return folder;
}

// POSTs body and parses the answer; null when the request failed or the status was not 200.
json post(httplib::Client& client, const char* path, const json& body) {
    const auto answer = client.Post(path, body.dump(), "application/json");
    if (!answer || answer->status != 200) {
        return nullptr;
    }
    return json::parse(answer->body, nullptr, false);
}

json get(httplib::Client& client, const std::string& path) {
    const auto answer = client.Get(path.c_str());
    if (!answer || answer->status != 200) {
        return nullptr;
    }
    return json::parse(answer->body, nullptr, false);
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[at];
}

void BM_WebKeyRoundTrip(benchmark::State& state) {
    const std::string folder = scratchFolder("web-keys");
    bench::WebServer server;
    if (!server.start(folder + "/puzzles", folder + "/state")) {
        state.SkipWithError("keywright serve did not start");
        return;
    }
    const std::string letters = "ABCDEFGHIKMNOPQRSUVWXY"; // the cipher letters of the text
    std::mutex mutex;
    std::vector<double> trips;
    std::atomic<int> errors{0};
    for (auto _ : state) {
        const auto start = Clock::now();
        std::vector<std::thread> clients;
        for (int c = 0; c < typingClients; ++c) {
            clients.emplace_back([&, c] {
                auto client = server.client();
                json puzzle = post(*client, "/api/open", {{"text", clientText(c)}});
                if (puzzle.is_null()) {
                    ++errors;
                    return;
                }
                std::vector<double> mine;
                for (int k = 0; k < keysPerClient; ++k) {
                    const char cipher = letters[static_cast<std::size_t>(k) % letters.size()];
                    const char plain = static_cast<char>('a' + (k * 7 + c) % 26);
                    json change = {{"id", puzzle["id"]},
                                   {"version", puzzle["version"]},
                                   {"op", k % 5 == 4 ? "undo" : "assign"},
                                   {"cipher", std::string(1, cipher)},
                                   {"plain", std::string(1, plain)}};
                    const auto sent = Clock::now();
                    json answer = post(*client, "/api/key", change);
                    mine.push_back(milliseconds(Clock::now() - sent));
                    if (answer.is_null() || answer["version"] < puzzle["version"]) {
                        ++errors;
                        continue;
                    }
                    puzzle = answer;
                }
                const std::lock_guard lock(mutex);
                trips.insert(trips.end(), mine.begin(), mine.end());
            });
        }
        for (std::thread& client : clients) {
            client.join();
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["p50_ms"] = percentile(trips, 0.50);
    state.counters["p99_ms"] = percentile(trips, 0.99);
    state.counters["worst_ms"] = percentile(trips, 1.0);
    state.counters["keys"] = static_cast<double>(trips.size());
    state.counters["errors"] = errors.load();
    state.counters["exit_status"] = server.stop();
}
BENCHMARK(BM_WebKeyRoundTrip)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int soakSeconds() {
    const char* given = std::getenv("KEYWRIGHT_BENCH_SOAK_SECONDS");
    const int seconds = given != nullptr ? std::atoi(given) : defaultSoakSeconds;
    return seconds > 0 ? seconds : defaultSoakSeconds;
}

// What went wrong first, for the benchmark's label.
struct Failures {
    std::atomic<int> count{0};
    std::mutex mutex;
    std::string first;

    void add(const std::string& what) {
        const std::lock_guard lock(mutex);
        if (count++ == 0) {
            first = what;
        }
    }
};

// One client's solves, one after another until the end: each from an empty key, each
// followed to its end, and its reading checked in the puzzle afterwards.
void solveUntil(bench::WebServer& server, int c, Clock::time_point end, std::atomic<int>& runs,
                Failures& errors) {
    auto client = server.client();
    json puzzle = post(*client, "/api/open", {{"text", clientText(c)}});
    if (puzzle.is_null()) {
        errors.add("a puzzle did not open");
        return;
    }
    const std::string id = puzzle["id"];
    while (Clock::now() < end) {
        json cleared = post(*client, "/api/key",
                            {{"id", id}, {"version", puzzle["version"]}, {"op", "clear"}});
        json started = post(*client, "/api/solve", {{"id", id}, {"aim", "solve"}});
        if (cleared.is_null() || started.is_null()) {
            errors.add(cleared.is_null() ? "a clear failed" : "a solve was refused");
            return;
        }
        const std::string run =
            "/api/run?run=" + std::to_string(started["run"].get<std::uint64_t>());
        json state;
        do {
            std::this_thread::sleep_for(runPoll);
            state = get(*client, run);
        } while (!state.is_null() && (state["state"] == "queued" || state["state"] == "running"));
        const json now = get(*client, "/api/puzzle?id=" + id);
        if (state.is_null() || state["state"] != "done" || !state["taken"] || now.is_null() ||
            now["key"] != state["puzzle"]["key"] || now["key"] == std::string(26, '.')) {
            errors.add("a run ended so: " + state.dump() + ", the puzzle then: " + now.dump());
            return;
        }
        puzzle = now;
        ++runs;
    }
}

void BM_WebSolveSoak(benchmark::State& state) {
    const std::string folder = scratchFolder("web-solves");
    bench::WebServer server;
    if (!server.start(folder + "/puzzles", folder + "/state")) {
        state.SkipWithError("keywright serve did not start");
        return;
    }
    std::atomic<int> runs{0};
    Failures errors;
    std::vector<long> memory;
    for (auto _ : state) {
        const auto start = Clock::now();
        const auto end = start + std::chrono::seconds(soakSeconds());
        std::vector<std::thread> clients;
        for (int c = 0; c < solvingClients; ++c) {
            clients.emplace_back([&, c] { solveUntil(server, c, end, runs, errors); });
        }
        while (Clock::now() < end) {
            std::this_thread::sleep_for(memorySample);
            memory.push_back(server.residentKb());
        }
        for (std::thread& client : clients) {
            client.join();
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    // The memory once every client has its puzzle and the first solves ran (a tenth of the
    // time in), beside the memory at the end.
    const long settled = memory.empty() ? 0 : memory[memory.size() / 10];
    state.counters["runs"] = runs.load();
    state.counters["errors"] = errors.count.load();
    if (!errors.first.empty()) {
        state.SetLabel(errors.first);
    }
    state.counters["settled_kB"] = static_cast<double>(settled);
    state.counters["end_kB"] = memory.empty() ? 0 : static_cast<double>(memory.back());
    state.counters["peak_kB"] =
        memory.empty() ? 0 : static_cast<double>(*std::max_element(memory.begin(), memory.end()));
    state.counters["growth_kB"] = memory.empty() ? 0 : static_cast<double>(memory.back() - settled);
    state.counters["exit_status"] = server.stop();
}
BENCHMARK(BM_WebSolveSoak)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
