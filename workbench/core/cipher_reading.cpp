/*
 * Ties the model's file reader to the solver state: the layout writes straight into the state's
 * own text arrays, so just the length is copied back afterwards.
 */
#include "workbench/core/cipher_reading.h"

#include "model/text_reading.h"

namespace workbench {

void readCipherText(platform::DosFile& file, SolverState& state) {
    model::TextLayout layout{state.cipherText.data(), state.plainText.data(), textCapacity};
    model::readOpenFile(file, layout, state.statistics);
    platform::dosClose(file);
    state.textLength = static_cast<std::int16_t>(layout.length);
}

void finishStatistics(SolverState& state) {
    model::finishStatistics(state.statistics);
}

} // namespace workbench
