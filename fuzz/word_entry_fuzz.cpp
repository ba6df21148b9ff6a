// Fuzzes the reading of a whole word list entry by entry: the first byte chooses the word
// length, the rest is the list.
#include "model/wordlist/wordlist.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {
platform::DosFile list;
char path[4096] = "";
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    if (path[0] == '\0') {
        std::snprintf(path, sizeof path, "%s/keywright-fuzz-list-%d.dct",
                      std::filesystem::temp_directory_path().c_str(), static_cast<int>(getpid()));
    }
    const int length =
        model::shortestWord + data[0] % (model::longestWord - model::shortestWord + 1);
    FILE* out = std::fopen(path, "wb");
    if (out == nullptr) {
        return 0;
    }
    std::fwrite(data + 1, 1, size - 1, out);
    std::fclose(out);
    const bool opened = platform::dosOpenRead(list, path);
    std::remove(path); // the open file stays readable; nothing is left behind
    if (!opened) {
        return 0;
    }
    char entry[40];
    std::size_t entries = 0;
    while (model::readWordEntry(list, length, entry)) {
        if (std::strlen(entry) > static_cast<std::size_t>(length)) {
            std::abort();
        }
        // Every entry takes at least one character of the list.
        if (++entries > size) {
            std::abort();
        }
    }
    platform::dosClose(list);
    return 0;
}
