// Fuzzes the terminal key decoder of both shifted-key families with byte sequences; the byte
// 0xFF stands for a pause in the input. Every byte that comes out is a DOS key byte and extended
// keys come in pairs.
#include "platform/key_decoder.h"

#include <cstdint>
#include <cstdlib>

namespace {

// A decoder of each shifted-key family, filled once.
const platform::KeyDecoder& decoder(platform::ShiftedKeys family) {
    static const platform::KeyDecoder modifier = [] {
        platform::KeyDecoder d;
        d.addBuiltinSequences(platform::ShiftedKeys::Modifier);
        return d;
    }();
    static const platform::KeyDecoder plusTen = [] {
        platform::KeyDecoder d;
        d.addBuiltinSequences(platform::ShiftedKeys::PlusTen);
        return d;
    }();
    return family == platform::ShiftedKeys::PlusTen ? plusTen : modifier;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The input's length picks the family, so that every input keeps one meaning.
    platform::KeyDecoder d =
        decoder(size % 2 == 0 ? platform::ShiftedKeys::Modifier : platform::ShiftedKeys::PlusTen);
    std::size_t produced = 0;
    bool expectScan = false;
    auto drain = [&] {
        for (int b = d.next(); b != -1; b = d.next()) {
            if (b < 0 || b > 255) {
                std::abort();
            }
            ++produced;
            if (expectScan) {
                if (b == 0) {
                    std::abort(); // a scan code of 0 would read as another extended key
                }
                expectScan = false;
            } else if (b == 0) {
                expectScan = true;
            }
        }
    };
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0xFF) {
            d.pause();
        } else {
            d.feed(data[i]);
        }
        drain();
    }
    d.pause();
    drain();
    if (d.holding() || expectScan) {
        std::abort(); // after a pause nothing may stay held
    }
    // A key byte never comes from nothing: at most two bytes out per byte in.
    if (produced > 2 * size + 2) {
        std::abort();
    }
    return 0;
}
