// The Match search's pass over a list of 200 000 eight-letter entries that none fits, beside
// a plain line-by-line read of the same file that forms each line's letter-pattern code.
#include "bench/in_directory.h"
#include "bench/scratch_data.h"
#include "platform/video.h"
#include "workbench/core/solver_state.h"
#include "workbench/match/match_offers.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr std::size_t entryCount = 200000;

using bench::InDirectory;

void BM_MatchSearch(benchmark::State& run) {
    const InDirectory here(bench::eightLetterListDir(entryCount));
    platform::resetVideo();
    platform::setConsoleMode(platform::ConsoleMode::Screen);
    const char* pattern = "QQQQQQQQ";
    KeyTable keyTable;
    keyTable.fill(' ');
    TextArray cipherText;
    TextArray plainText;
    for (std::size_t i = 0; i < cipherText.size(); ++i) {
        cipherText[i] = i % 6 == 5 ? ' ' : static_cast<char>('A' + i % 26);
        plainText[i] = ' ';
    }
    for (auto _ : run) {
        const MatchOutcome result =
            searchDictionary(pattern, cipherText.data(), plainText.data(), keyTable, textCapacity);
        if (result != MatchOutcome::Browsed) {
            run.SkipWithError("the search did not run over the list");
            return;
        }
    }
    run.SetItemsProcessed(static_cast<std::int64_t>(run.iterations() * entryCount));
}
BENCHMARK(BM_MatchSearch)->Unit(benchmark::kMillisecond);

// Each line's code letters in order of first appearance, as the search forms them.
void BM_MatchSearch_Baseline(benchmark::State& run) {
    const std::string path = bench::eightLetterListDir(entryCount) + "/08.dct";
    static std::array<char, 65536> block;
    for (auto _ : run) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        if (fd < 0) {
            run.SkipWithError("cannot open the list");
            return;
        }
        char line[40];
        std::size_t used = 0;
        std::size_t fits = 0;
        for (;;) {
            const ssize_t got = ::read(fd, block.data(), block.size());
            if (got <= 0) {
                break;
            }
            for (ssize_t i = 0; i < got; ++i) {
                const char c = block[static_cast<std::size_t>(i)];
                if (c == '\r') {
                    continue;
                }
                if (c != '\n') {
                    if (used < sizeof line - 1) {
                        line[used++] = c;
                    }
                    continue;
                }
                line[used] = '\0';
                char code[40];
                std::array<char, 256> seen{};
                char next = 'A';
                for (std::size_t k = 0; k < used; ++k) {
                    char& mark = seen[static_cast<unsigned char>(line[k])];
                    if (mark == 0) {
                        mark = next++;
                    }
                    code[k] = mark;
                }
                code[used] = '\0';
                fits += std::strcmp(code, "AAAAAAAA") == 0 ? 1 : 0;
                used = 0;
            }
        }
        ::close(fd);
        benchmark::DoNotOptimize(fits);
    }
    run.SetItemsProcessed(static_cast<std::int64_t>(run.iterations() * entryCount));
}
BENCHMARK(BM_MatchSearch_Baseline)->Unit(benchmark::kMillisecond);

} // namespace
