// The adder's look-ups: lexgrow scanning a text whose words are all in the starter lists
// (20 000 and 200 000 words), beside the strongest plain design of the same job: a function
// that loads the seventeen lists once into a hash set, cuts the text into words, looks each
// up and writes the same lines. The two run alternately, round after round, and the median
// of the rounds' ratios is reported. lexgrow's time includes its process start.
#include "bench/alternating.h"
#include "bench/run_tool.h"
#include "bench/scratch_data.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>
#include <unordered_set>
#include <vector>

namespace {

struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using WordSet = std::unordered_set<std::string, Hash, std::equal_to<>>;

bool readWhole(const std::string& path, std::string& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bytes.clear();
    std::array<char, 65536> block;
    ssize_t got = 0;
    while ((got = ::read(fd, block.data(), block.size())) > 0) {
        bytes.append(block.data(), static_cast<std::size_t>(got));
    }
    ::close(fd);
    return got == 0;
}

// The baseline: every list loaded once, then each word of the text looked up, its line
// written to /dev/null as lexgrow writes it. Returns the number of words found.
std::size_t hashSetScan(const std::string& dir, const std::string& textName) {
    std::array<WordSet, 19> lists;
    std::string bytes;
    for (int length = 2; length <= 18; ++length) {
        char name[8];
        std::snprintf(name, sizeof name, "/%02d.dct", length);
        if (!readWhole(dir + name, bytes)) {
            return 0;
        }
        std::size_t start = 0;
        while (start < bytes.size()) {
            std::size_t end = bytes.find('\n', start);
            if (end == std::string::npos) {
                end = bytes.size();
            }
            std::size_t stop = end;
            if (stop > start && bytes[stop - 1] == '\r') {
                --stop;
            }
            lists[static_cast<std::size_t>(length)].emplace(bytes, start, stop - start);
            start = end + 1;
        }
    }
    if (!readWhole(dir + "/" + textName, bytes)) {
        return 0;
    }
    const int out = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    std::string lines;
    std::size_t found = 0;
    char word[50];
    std::size_t length = 0;
    for (const char raw : bytes) {
        const char c = raw >= 'a' && raw <= 'z' ? static_cast<char>(raw - 'a' + 'A') : raw;
        if (c >= 'A' && c <= 'Z') {
            if (length < sizeof word) {
                word[length] = c;
            }
            ++length;
            continue;
        }
        if (length >= 2 && length <= 18) {
            const std::string_view w(word, length);
            lines += '\n';
            lines += w;
            if (lists[length].find(w) != lists[length].end()) {
                lines += "   ... already there.";
                ++found;
            } else {
                lines += "   .... Not in dictionary.  Add it y/n?\a";
            }
            if (lines.size() > 60000) {
                [[maybe_unused]] const ssize_t n = ::write(out, lines.data(), lines.size());
                lines.clear();
            }
        }
        length = 0;
    }
    [[maybe_unused]] const ssize_t n = ::write(out, lines.data(), lines.size());
    ::close(out);
    return found;
}

double millisecondsOf(const std::chrono::steady_clock::duration& d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Kit and baseline alternately for the given rounds; counters: the median times and the
// median of the rounds' ratios.
void adderAgainstHashSet(benchmark::State& run, std::size_t wordCount, int rounds) {
    std::vector<std::string> words;
    const std::string dir = bench::adderDir(wordCount, &words);
    const std::string textName = "words-" + std::to_string(wordCount) + ".txt";
    std::filesystem::copy_file(dir + "/words.txt", dir + "/" + textName,
                               std::filesystem::copy_options::overwrite_existing);
    const std::string lexgrow = bench::programPath("lexgrow");
    std::vector<double> kit, baseline, ratios;
    for (auto _ : run) {
        for (int round = 0; round < rounds; ++round) {
            const auto t0 = std::chrono::steady_clock::now();
            if (bench::runTool(lexgrow, textName.c_str(), dir) != 0) {
                run.SkipWithError("lexgrow did not finish its scan");
                return;
            }
            const auto t1 = std::chrono::steady_clock::now();
            const std::size_t found = hashSetScan(dir, textName);
            const auto t2 = std::chrono::steady_clock::now();
            if (found != words.size()) {
                run.SkipWithError("a word of the text is missing from its list");
                return;
            }
            kit.push_back(millisecondsOf(t1 - t0));
            baseline.push_back(millisecondsOf(t2 - t1));
            ratios.push_back(kit.back() / baseline.back());
        }
    }
    run.counters["kit_ms"] = bench::median(kit);
    run.counters["baseline_ms"] = bench::median(baseline);
    run.counters["ratio"] = bench::median(ratios);
    run.SetItemsProcessed(static_cast<std::int64_t>(kit.size() * wordCount));
}

void BM_AdderScan20k(benchmark::State& run) {
    adderAgainstHashSet(run, 20000, 15);
}
BENCHMARK(BM_AdderScan20k)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_AdderScan200k(benchmark::State& run) {
    adderAgainstHashSet(run, 200000, 7);
}
BENCHMARK(BM_AdderScan200k)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// lexgrow on a text without words: its process start and exit, part of every scan above.
void BM_AdderStart(benchmark::State& run) {
    const std::string dir = bench::adderDir(20000, nullptr);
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

} // namespace
