// Reading and counting a cipher text of 10 MB and of 100 MB as the workbench reads its file,
// beside the strongest plain design of the same counts: read(2) in 64 KB blocks, each byte
// one increment of a small table of (blank two bytes back, class before, class) held in L1,
// four interleaved sets of counters, no branch per byte. Both give the same contact table
// and one-letter words; the three contenders (kit, baseline, the bytes alone) run
// alternately.
#include "bench/alternating.h"
#include "bench/plain_read.h"
#include "bench/scratch_data.h"
#include "platform/dos_file.h"
#include "workbench/core/cipher_reading.h"
#include "workbench/core/solver_state.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace {

// The counts both contenders make: how often each class (26 for the boundary) stands
// after each, and the one-letter words of each letter.
struct Counts {
    std::array<std::array<std::int64_t, 27>, 27> precededBy{}; // [class][class before]
    std::array<std::int64_t, 26> singles{};
};

// The kit's path: the workbench's reading of its file into its state.
bool kitReading(const std::string& path, Counts* counts) {
    static workbench::SolverState state;
    static platform::DosFile file;
    workbench::initSolverState(state, path.c_str());
    if (!platform::dosOpenRead(file, path.c_str())) {
        return false;
    }
    workbench::readCipherText(file, state);
    workbench::finishStatistics(state);
    benchmark::DoNotOptimize(state.statistics.letterTotal);
    if (counts != nullptr) {
        for (int x = 0; x < 27; ++x) {
            for (int y = 0; y < 27; ++y) {
                counts->precededBy[x][y] = state.statistics.contactTable[x][0][y];
            }
        }
        for (int k = 0; k < 26; ++k) {
            counts->singles[state.statistics.singleOrder[k]] = state.statistics.singleCount[k];
        }
    }
    return true;
}

// The baseline. Codes: 0..25 letters, 26 other bytes, 27 punctuation, 28 blank or LF (and a
// CR before an LF, which the text's line end is).
constexpr unsigned other = 26, punct = 27, blank = 28;

constexpr std::array<std::uint8_t, 256> makeCodes() {
    std::array<std::uint8_t, 256> codes{};
    for (unsigned c = 0; c < 256; ++c) {
        const bool punctuation = (c >= 33 && c <= 47) || (c >= 58 && c <= 64) ||
                                 (c >= 91 && c <= 96) || (c >= 123 && c <= 126);
        codes[c] = static_cast<std::uint8_t>(c >= 'A' && c <= 'Z'    ? c - 'A'
                                             : c >= 'a' && c <= 'z'  ? c - 'a'
                                             : c == ' ' || c == '\n' ? blank
                                             : punctuation           ? punct
                                                                     : other);
    }
    return codes;
}
constexpr std::array<std::uint8_t, 256> codes = makeCodes();

bool branchFreeReading(const std::string& path, Counts* counts) {
    // [lane][blank two back * 1024 + class before * 32 + class], 32-bit: no text of the
    // benchmark's sizes can overflow them; they are added up at the end.
    static std::array<std::array<std::uint32_t, 2048>, 4> tally;
    for (auto& lane : tally) {
        lane.fill(0);
    }
    unsigned previous = blank;
    unsigned blankBefore = 0;
    unsigned char carried = 0; // a CR at the end of the last block, not counted yet
    bool hasCarry = false;
    bool ended = false;
    const auto count = [&](std::uint32_t* lane, unsigned code) {
        ++lane[(blankBefore << 10) | (previous << 5) | code];
        blankBefore = previous == blank;
        previous = code;
    };
    const bool read = bench::forEachBlock(path, [&](const unsigned char* bytes, std::size_t n) {
        if (ended) {
            return;
        }
        if (const void* z = std::memchr(bytes, 26, n)) {
            n = static_cast<std::size_t>(static_cast<const unsigned char*>(z) - bytes);
            ended = true;
        }
        if (hasCarry) {
            count(tally[0].data(), n > 0 && bytes[0] == '\n' ? blank : other);
            hasCarry = false;
        }
        if (n == 0) {
            return;
        }
        std::size_t last = n - 1; // counted after the loop: its LF may be in the next block
        std::size_t i = 0;
        const auto code = [bytes](std::size_t at) {
            const unsigned char c = bytes[at];
            return codes[c] + ((c == '\r') & (bytes[at + 1] == '\n')) * 2U;
        };
        for (; i + 4 <= last; i += 4) {
            count(tally[0].data(), code(i));
            count(tally[1].data(), code(i + 1));
            count(tally[2].data(), code(i + 2));
            count(tally[3].data(), code(i + 3));
        }
        for (; i < last; ++i) {
            count(tally[0].data(), code(i));
        }
        if (bytes[last] == '\r' && !ended) {
            carried = bytes[last];
            hasCarry = true;
        } else {
            count(tally[0].data(), codes[bytes[last]]);
        }
    });
    if (hasCarry) {
        count(tally[0].data(), codes[carried]);
    }
    // The end of the text closes the last word.
    count(tally[0].data(), other);
    if (!read) {
        return false;
    }
    Counts result;
    for (unsigned cell = 0; cell < 2048; ++cell) {
        const std::int64_t n =
            std::int64_t{tally[0][cell]} + tally[1][cell] + tally[2][cell] + tally[3][cell];
        const unsigned before = (cell >> 5) & 31;
        const unsigned code = cell & 31;
        if (n == 0 || (before >= other && code >= other)) {
            continue;
        }
        result.precededBy[code < other ? code : 26][before < other ? before : 26] += n;
        if ((cell >> 10) != 0 && before < other && code >= punct) {
            result.singles[before] += n;
        }
    }
    benchmark::DoNotOptimize(result);
    if (counts != nullptr) {
        *counts = result;
    }
    return true;
}

void readingAgainstBaseline(benchmark::State& run, const char* name, std::size_t bytes,
                            int rounds) {
    const std::string path = bench::cipherTextFile(name, bytes);
    Counts kit, baseline;
    if (!kitReading(path, &kit) || !branchFreeReading(path, &baseline)) {
        run.SkipWithError("cannot read the cipher text");
        return;
    }
    if (kit.precededBy != baseline.precededBy || kit.singles != baseline.singles) {
        run.SkipWithError("the baseline does not count as the kit does");
        return;
    }
    bench::compareAlternately(run,
                              {[&] { return kitReading(path, nullptr); },
                               [&] { return branchFreeReading(path, nullptr); },
                               [&] { return bench::readBytesAlone(path); }},
                              rounds);
    run.SetBytesProcessed(static_cast<std::int64_t>(bytes) * rounds);
}

void BM_ReadCipherText10M(benchmark::State& run) {
    readingAgainstBaseline(run, "cipher10m.txt", 10 * 1024 * 1024, 21);
}
BENCHMARK(BM_ReadCipherText10M)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ReadCipherText100M(benchmark::State& run) {
    readingAgainstBaseline(run, "cipher100m.txt", 100 * 1024 * 1024, 7);
}
BENCHMARK(BM_ReadCipherText100M)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
