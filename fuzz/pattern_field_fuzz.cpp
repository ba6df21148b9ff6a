// Fuzzes the Match command's pattern field with key bytes, then the letter-pattern code, the
// known-letter template and the entry test on what was typed and on the rest of the input.
#include "model/letters.h"
#include "model/pattern.h"
#include "model/word_lengths.h"
#include "platform/keyboard.h"
#include "platform/video.h"
#include "workbench/match/pattern_entry.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

class FuzzKeys : public platform::KeySource {
  public:
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t next = 0;
    int nextByte() override { return next < size ? data[next++] : -1; }
};

FuzzKeys keys;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::resetVideo();
    platform::setConsoleMode(platform::ConsoleMode::Screen);
    keys.data = data;
    keys.size = size;
    keys.next = 0;
    platform::setKeySource(&keys);
    char pattern[20];
    std::memset(pattern, '#', sizeof pattern);
    if (!workbench::promptForPattern(pattern, model::longestWord)) {
        return 0;
    }
    const std::size_t length = std::strlen(pattern);
    if (length < std::size_t{model::shortestWord} || length > std::size_t{model::longestWord}) {
        std::abort();
    }
    for (std::size_t i = 0; i < length; ++i) {
        if (pattern[i] < 'A' || pattern[i] > 'Z') {
            std::abort();
        }
    }
    // The rest of the input: a key (26 bytes) and an entry.
    model::KeyTable key = model::emptyKey();
    std::size_t at = keys.next;
    for (int k = 0; k < model::alphabetSize && at < size; ++k, ++at) {
        const std::uint8_t b = data[at];
        key[k] = b % 3 == 0 ? static_cast<char>('a' + b % model::alphabetSize) : ' ';
    }
    char entry[40] = {};
    std::size_t entryLength = 0;
    while (at < size && entryLength < length) {
        entry[entryLength++] = static_cast<char>(data[at++]);
    }
    char code[20], entryCode[40], templ[20];
    model::patternCode(pattern, code);
    model::knownTemplate(pattern, templ, key);
    if (std::strlen(code) != length || std::strlen(templ) != length) {
        std::abort();
    }
    model::patternCode(entry, entryCode);
    if (model::entryFits(code, entry, templ, key)) {
        // A fitting entry has the pattern's code and agrees with every known letter.
        if (std::strcmp(entryCode, code) != 0) {
            std::abort();
        }
        for (std::size_t i = 0; i < length; ++i) {
            const char lower = static_cast<char>(entry[i] | 0x20);
            if (templ[i] != ' ' && templ[i] != lower) {
                std::abort();
            }
        }
    }
    return 0;
}
