#include "workbench/core/cipher_reading.h"

#include "model/text_reading.h"

void readCipherText(platform::DosFile& file, SolverState& state) {
    model::ReadingPass pass;
    model::TextLayout layout{state.cipherText.data(), state.plainText.data(), textCapacity};
    model::LetterStatistics& statistics = state.statistics;
    int c = platform::dosGetc(file);
    // While the layout has room: count and lay out.
    for (; c != platform::dosEnd && layout.length < layout.capacity; c = platform::dosGetc(file)) {
        const auto byte = static_cast<unsigned char>(c);
        model::countCharacter(pass, statistics, byte);
        model::layOutCharacter(layout, byte);
    }
    // The rest of the file, however long, is counted only.
    for (; c != platform::dosEnd; c = platform::dosGetc(file)) {
        model::countCharacter(pass, statistics, static_cast<unsigned char>(c));
    }
    platform::dosClose(file);
    // A copy goes to the end-of-text steps: the pass itself never leaves this function, so
    // the compiler keeps it in registers through the loops.
    model::ReadingPass end = pass;
    model::finishReading(end, statistics);
    state.textLength = static_cast<std::int16_t>(layout.length);
}

void finishStatistics(SolverState& state) {
    model::finishStatistics(state.statistics);
}
