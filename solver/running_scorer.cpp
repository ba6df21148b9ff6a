#include "solver/running_scorer.h"

#include <algorithm>

namespace solver {

namespace {

// A window is a letter and the three before it.
constexpr std::size_t windowBack = 3;
constexpr std::size_t windowLength = windowBack + 1;
constexpr unsigned bitsPerLetter = 8;
constexpr std::uint32_t letterMask = 0xFF;
constexpr std::uint32_t everyByteOne = 0x01010101;
constexpr std::uint32_t everyByteTop = 0x80808080;

// Whether one of the four letters packed in window is letter: a byte of the window xor the
// letter in every byte is zero exactly where the letter is, and (v - 1) & ~v has the top bit
// of a byte set only where that byte, or one below it, is zero (every byte is below 0x80).
bool windowHolds(std::uint32_t window, std::uint32_t letter) {
    const std::uint32_t matches = window ^ (letter * everyByteOne);
    return ((matches - everyByteOne) & ~matches & everyByteTop) != 0;
}

// What one step of letter's plain letter moves the window's place in the costs' table by:
// the sum of the place values (26 cubed for the first letter, down to 1 for the last) of
// the positions the letter is in.
std::int32_t weightIn(std::uint32_t window, std::uint32_t letter) {
    std::int32_t weight = 0;
    for (std::size_t position = 0; position < windowLength; ++position) {
        const unsigned shift = static_cast<unsigned>(windowBack - position) * bitsPerLetter;
        weight =
            weight * model::alphabetSize + (((window >> shift) & letterMask) == letter ? 1 : 0);
    }
    return weight;
}

} // namespace

RunningScorer::RunningScorer(const LanguageModel& model, const CipherLayout& layout)
    : model_(model), layout_(layout) {
    const auto& letters = layout_.letters;
    windowLetters_.assign(letters.size(), 0);
    for (std::size_t end = windowBack; end < letters.size(); ++end) {
        for (std::size_t i = end - windowBack; i <= end; ++i) {
            windowLetters_[end] = (windowLetters_[end] << bitsPerLetter) | letters[i];
        }
        for (std::size_t i = end - windowBack; i <= end; ++i) {
            auto& touches = touched_[letters[i]];
            if (touches.empty() || touches.back().end < end) {
                touches.push_back(
                    {static_cast<std::uint32_t>(end), weightIn(windowLetters_[end], letters[i])});
            }
        }
    }
    places_.assign(letters.size(), 0);
    windows_.assign(letters.size(), 0);
    triedPlaces_.assign(letters.size(), 0);
    triedWindows_.assign(letters.size(), 0);
    tried_.assign(letters.size(), 0);
}

void RunningScorer::reset(const Key& key) {
    key_ = key;
    cost_ = 0;
    for (std::size_t end = windowBack; end < layout_.letters.size(); ++end) {
        const std::uint32_t window = windowLetters_[end];
        places_[end] = static_cast<std::uint32_t>(LanguageModel::runningIndex(
            key_[window >> (3 * bitsPerLetter)], key_[(window >> (2 * bitsPerLetter)) & letterMask],
            key_[(window >> bitsPerLetter) & letterMask], key_[window & letterMask]));
        windows_[end] = model_.runningCostAt(places_[end]);
        cost_ += windows_[end];
    }
}

int RunningScorer::costAfterSwap(int x, int y) {
    const std::size_t ux = static_cast<std::size_t>(x);
    const std::size_t uy = static_cast<std::size_t>(y);
    triedX_ = x;
    triedY_ = y;
    triedCount_ = 0;
    // Scores the window that ends at end again with its place in the table moved by shift.
    auto rescore = [this](std::uint32_t end, std::int64_t shift) {
        triedPlaces_[end] = static_cast<std::uint32_t>(places_[end] + shift);
        triedWindows_[end] = model_.runningCostAt(triedPlaces_[end]);
        tried_[triedCount_++] = end;
    };
    // x takes y's plain letter and y takes x's: x's windows move by step places per unit of
    // its weight, y's by as many the other way.
    const std::int64_t step = static_cast<std::int64_t>(key_[uy]) - key_[ux];
    for (const Touch& touch : touched_[ux]) {
        const std::uint32_t window = windowLetters_[touch.end];
        std::int64_t weight = touch.weight;
        if (windowHolds(window, static_cast<std::uint32_t>(y))) {
            weight -= weightIn(window, static_cast<std::uint32_t>(y));
        }
        rescore(touch.end, step * weight);
    }
    for (const Touch& touch : touched_[uy]) {
        // A window with both letters was scored with x's.
        if (!windowHolds(windowLetters_[touch.end], static_cast<std::uint32_t>(x))) {
            rescore(touch.end, -step * touch.weight);
        }
    }
    int delta = 0;
    for (std::size_t i = 0; i < triedCount_; ++i) {
        delta += triedWindows_[tried_[i]] - windows_[tried_[i]];
    }
    triedCost_ = cost_ + delta;
    return triedCost_;
}

void RunningScorer::acceptSwap() {
    std::swap(key_[static_cast<std::size_t>(triedX_)], key_[static_cast<std::size_t>(triedY_)]);
    cost_ = triedCost_;
    for (std::size_t i = 0; i < triedCount_; ++i) {
        places_[tried_[i]] = triedPlaces_[tried_[i]];
        windows_[tried_[i]] = triedWindows_[tried_[i]];
    }
}

} // namespace solver
