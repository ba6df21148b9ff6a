// Everything one run of the workbench knows, in one record of fixed tables.
#pragma once

#include <array>
#include <cstdint>

constexpr int letterCountSize = 26;
constexpr int boundaryClass = 26;
constexpr int textCapacity = 468;
constexpr int fileNameCapacity = 4096;

using KeyTable = std::array<char, 26>;
using CountArray = std::array<std::int32_t, 26>;
using OrderArray = std::array<std::int16_t, 26>;
using TextArray = std::array<char, textCapacity>;
// [class][0 = preceded by, 1 = followed by][class]; class 26 is the word boundary.
using ContactTable = std::array<std::array<std::array<std::int32_t, 27>, 2>, 27>;

struct SolverState {
    std::array<char, fileNameCapacity + 1> fileName{};
    KeyTable keyTable{};
    TextArray cipherText{};
    TextArray plainText{};
    std::int16_t textLength = textCapacity;
    CountArray letterCount{};
    CountArray sortedLetterCount{};
    OrderArray letterOrder{};
    CountArray firstCount{};
    OrderArray firstOrder{};
    CountArray lastCount{};
    OrderArray lastOrder{};
    CountArray singleCount{};
    OrderArray singleOrder{};
    std::int32_t letterTotal = 0;
    std::int32_t firstTotal = 0;
    std::int32_t lastTotal = 0;
    std::int32_t singleTotal = 0;
    ContactTable contactTable{};
    CountArray contactTotal{};
    OrderArray contactOrder{};
    CountArray markedLetter{};
    CountArray beforeMarked{};
    CountArray afterMarked{};
    char selectedCipher = ' ';
    char selectedPlain = ' ';
    const char* reportHeading = "";
    float ideasTolerance = 1.0f;
    std::array<char, 20> patternText{};
};

// Sets every field to its initial value; fileName takes the argument (cut at its capacity).
void initSolverState(SolverState& state, const char* argument);
