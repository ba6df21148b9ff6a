// Reading and counting a 10 MB cipher text, beside a plain read of the same file that only
// counts its letters.
#include "bench/scratch_data.h"
#include "platform/dos_file.h"
#include "workbench/core/cipher_reading.h"
#include "workbench/core/solver_state.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

constexpr std::size_t cipherBytes = 10 * 1024 * 1024;

SolverState state;
platform::DosFile file;

void BM_ReadCipherText(benchmark::State& run) {
    const std::string path = bench::cipherTextFile("cipher10m.txt", cipherBytes);
    for (auto _ : run) {
        initSolverState(state, path.c_str());
        if (!platform::dosOpenRead(file, path.c_str())) {
            run.SkipWithError("cannot open the cipher text");
            return;
        }
        readCipherText(file, state);
        finishStatistics(state);
        benchmark::DoNotOptimize(state.statistics.letterTotal);
    }
    run.SetBytesProcessed(static_cast<std::int64_t>(run.iterations()) *
                          static_cast<std::int64_t>(cipherBytes));
}
BENCHMARK(BM_ReadCipherText)->Unit(benchmark::kMillisecond);

// read(2) in 64 KB blocks, counting each letter (either case).
void BM_ReadCipherText_Baseline(benchmark::State& run) {
    const std::string path = bench::cipherTextFile("cipher10m.txt", cipherBytes);
    static std::array<unsigned char, 65536> block;
    for (auto _ : run) {
        std::array<std::int32_t, 26> counts{};
        const int fd = ::open(path.c_str(), O_RDONLY);
        if (fd < 0) {
            run.SkipWithError("cannot open the cipher text");
            return;
        }
        for (;;) {
            const ssize_t got = ::read(fd, block.data(), block.size());
            if (got <= 0) {
                break;
            }
            for (ssize_t i = 0; i < got; ++i) {
                const unsigned upper = static_cast<unsigned>(block[i] & ~0x20u) - 'A';
                if (upper < 26) {
                    ++counts[upper];
                }
            }
        }
        ::close(fd);
        benchmark::DoNotOptimize(counts);
    }
    run.SetBytesProcessed(static_cast<std::int64_t>(run.iterations()) *
                          static_cast<std::int64_t>(cipherBytes));
}
BENCHMARK(BM_ReadCipherText_Baseline)->Unit(benchmark::kMillisecond);

} // namespace
