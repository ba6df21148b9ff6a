// The plain reading of a file that the baselines share: read(2) in 64 KB blocks.
#pragma once

#include <array>
#include <benchmark/benchmark.h>
#include <cstddef>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace bench {

constexpr std::size_t plainBlockBytes = 65536;

// Calls onBlock(bytes, count) for each block of the file in turn; false when the file cannot
// be opened or read.
template <typename OnBlock> bool forEachBlock(const std::string& path, OnBlock&& onBlock) {
    static std::array<unsigned char, plainBlockBytes> block;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    ssize_t got = 0;
    while ((got = ::read(fd, block.data(), block.size())) > 0) {
        onBlock(block.data(), static_cast<std::size_t>(got));
    }
    ::close(fd);
    return got == 0;
}

// The file's bytes read and nothing done with them but looking at one byte of each block.
inline bool readBytesAlone(const std::string& path) {
    unsigned sum = 0;
    const bool read = forEachBlock(
        path, [&](const unsigned char* bytes, std::size_t count) { sum += bytes[count - 1]; });
    benchmark::DoNotOptimize(sum);
    return read;
}

} // namespace bench
