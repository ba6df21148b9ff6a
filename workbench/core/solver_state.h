// Everything one run of the workbench knows, in one record of fixed tables: the file name,
// the key, the first 468 laid-out characters of the cipher text with their decipherment,
// the statistics of the whole text and the last Select.
#pragma once

#include "model/key.h"
#include "model/letter_statistics.h"

#include <array>
#include <cstdint>

namespace workbench {

constexpr int textCapacity = 468;
constexpr int fileNameCapacity = 4096;

using model::KeyTable;
using TextArray = std::array<char, textCapacity>;

struct SolverState {
    std::array<char, fileNameCapacity + 1> fileName{};
    KeyTable keyTable{};
    TextArray cipherText{};
    TextArray plainText{};
    std::int16_t textLength = textCapacity;
    model::LetterStatistics statistics{};
    char selectedCipher = ' ';
    char selectedPlain = ' ';
};

// Sets every field to its initial value; fileName takes the argument (cut at its capacity).
void initSolverState(SolverState& state, const char* argument);

} // namespace workbench
