// The Match search's pass over a list of 200 000 and of 2 000 000 eight-letter entries that
// none fits, beside the strongest plain design of the same pass: read(2) in 64 KB blocks,
// each line's letters compared with the pattern until the first that breaks it, then on to
// the line's end with memchr. The three contenders (kit, baseline, the bytes alone) run
// alternately.
#include "bench/alternating.h"
#include "bench/in_directory.h"
#include "bench/plain_read.h"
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

using bench::InDirectory;

// The workbench's search for a cipher word of eight equal letters, nothing of it known.
bool kitSearch() {
    static model::KeyTable keyTable;
    static workbench::TextArray cipherText;
    static workbench::TextArray plainText;
    keyTable.fill(' ');
    for (std::size_t i = 0; i < cipherText.size(); ++i) {
        cipherText[i] = i % 6 == 5 ? ' ' : static_cast<char>('A' + i % 26);
        plainText[i] = ' ';
    }
    return workbench::searchDictionary("QQQQQQQQ", cipherText.data(), plainText.data(), keyTable,
                                       workbench::textCapacity) == workbench::MatchOutcome::Browsed;
}

// The lines of the list that are eight equal letters, found by an early exit at the first
// letter that differs from the line's first; the part of a line that a block cuts off is
// carried to the front of the buffer for the next read.
bool earlyExitSearch(const std::string& path, std::size_t* fitsOut) {
    static std::array<char, bench::plainBlockBytes + 64> buffer;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    std::size_t fits = 0;
    std::size_t kept = 0; // bytes of an unfinished line at the front of the buffer
    ssize_t got = 0;
    while ((got = ::read(fd, buffer.data() + kept, bench::plainBlockBytes)) > 0) {
        const char* p = buffer.data();
        const char* const end = p + kept + static_cast<std::size_t>(got);
        for (;;) {
            const char* const lineEnd =
                static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
            if (lineEnd == nullptr) {
                break;
            }
            std::size_t length = static_cast<std::size_t>(lineEnd - p);
            if (length > 0 && p[length - 1] == '\r') {
                --length;
            }
            if (length == 8 && p[0] >= 'A' && p[0] <= 'Z') {
                std::size_t k = 1;
                while (k < 8 && p[k] == p[0]) {
                    ++k;
                }
                fits += k == 8 ? 1 : 0;
            }
            p = lineEnd + 1;
        }
        kept = static_cast<std::size_t>(end - p);
        if (kept > 64) {
            break; // no line of the list is that long
        }
        std::memmove(buffer.data(), p, kept);
    }
    ::close(fd);
    benchmark::DoNotOptimize(fits);
    if (fitsOut != nullptr) {
        *fitsOut = fits;
    }
    return got == 0;
}

void searchAgainstBaseline(benchmark::State& run, std::size_t entries, int rounds) {
    const std::string dir = bench::eightLetterListDir(entries);
    const std::string path = dir + "/08.dct";
    const InDirectory here(dir);
    platform::resetVideo();
    platform::setConsoleMode(platform::ConsoleMode::Screen);
    std::size_t fits = 1;
    if (!earlyExitSearch(path, &fits) || fits != 0) {
        run.SkipWithError("the baseline did not read the list through");
        return;
    }
    bench::compareAlternately(run,
                              {kitSearch, [&] { return earlyExitSearch(path, nullptr); },
                               [&] { return bench::readBytesAlone(path); }},
                              rounds);
    run.SetItemsProcessed(static_cast<std::int64_t>(entries) * rounds);
}

void BM_MatchSearch200k(benchmark::State& run) {
    searchAgainstBaseline(run, 200000, 21);
}
BENCHMARK(BM_MatchSearch200k)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_MatchSearch2M(benchmark::State& run) {
    searchAgainstBaseline(run, 2000000, 9);
}
BENCHMARK(BM_MatchSearch2M)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
