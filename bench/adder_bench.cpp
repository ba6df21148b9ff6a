// The adder's lookups: lexgrow scanning a 20 000-word text whose words are all in the
// starter lists, beside a plain loop that opens, reads and closes the same lists for the
// same words. lexgrow's time includes its process start.
#include "bench/run_tool.h"
#include "bench/scratch_data.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t wordCount = 20000;

void BM_AdderScan(benchmark::State& run) {
    const std::string dir = bench::adderDir(wordCount, nullptr);
    const std::string lexgrow = bench::programPath("lexgrow");
    for (auto _ : run) {
        if (bench::runTool(lexgrow, "words.txt", dir) != 0) {
            run.SkipWithError("lexgrow did not finish its scan");
            return;
        }
    }
    run.SetItemsProcessed(static_cast<std::int64_t>(run.iterations() * wordCount));
}
BENCHMARK(BM_AdderScan)->UseRealTime()->Unit(benchmark::kMillisecond);

// lexgrow on a text without words: its process start and exit, part of every scan above.
void BM_AdderStart(benchmark::State& run) {
    const std::string dir = bench::adderDir(wordCount, nullptr);
    bench::writeFile(dir + "/empty.txt", "\r\n");
    const std::string lexgrow = bench::programPath("lexgrow");
    for (auto _ : run) {
        if (bench::runTool(lexgrow, "empty.txt", dir) != 0) {
            run.SkipWithError("lexgrow did not run");
            return;
        }
    }
}
BENCHMARK(BM_AdderStart)->UseRealTime()->Unit(benchmark::kMillisecond);

// For each word: open its list, read it in blocks up to the line equal to the word, close.
bool listHolds(const std::string& path, const std::string& word, std::array<char, 65536>& block) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) {
        return false;
    }
    char line[40];
    std::size_t used = 0;
    bool found = false;
    while (!found) {
        const ssize_t got = ::read(fd, block.data(), block.size());
        if (got <= 0) {
            break;
        }
        for (ssize_t i = 0; i < got && !found; ++i) {
            const char c = block[static_cast<std::size_t>(i)];
            if (c == '\r') {
                continue;
            }
            if (c != '\n') {
                if (used < sizeof line) {
                    line[used++] = c;
                }
                continue;
            }
            found = used == word.size() && std::memcmp(line, word.data(), used) == 0;
            used = 0;
        }
    }
    ::close(fd);
    return found;
}

void BM_AdderScan_Baseline(benchmark::State& run) {
    std::vector<std::string> words;
    const std::string dir = bench::adderDir(wordCount, &words);
    std::vector<std::string> listPaths;
    for (int length = 0; length <= 18; ++length) {
        char name[8];
        std::snprintf(name, sizeof name, "/%02d.dct", length);
        listPaths.push_back(dir + name);
    }
    static std::array<char, 65536> block;
    for (auto _ : run) {
        std::size_t found = 0;
        for (const std::string& word : words) {
            found += listHolds(listPaths[word.size()], word, block) ? 1 : 0;
        }
        if (found != words.size()) {
            run.SkipWithError("a word of the text is missing from its list");
            return;
        }
    }
    run.SetItemsProcessed(static_cast<std::int64_t>(run.iterations() * wordCount));
}
BENCHMARK(BM_AdderScan_Baseline)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
