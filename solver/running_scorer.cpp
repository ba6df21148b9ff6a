#include "solver/running_scorer.h"

#include <algorithm>

namespace solver {

namespace {

// A window is a letter and the three before it.
constexpr std::size_t windowBack = 3;

} // namespace

RunningScorer::RunningScorer(const LanguageModel& model, const CipherLayout& layout)
    : model_(model), layout_(layout) {
    const auto& letters = layout_.letters;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        auto& ends = touchedWindows_[letters[i]];
        for (std::size_t end = std::max(i, windowBack);
             end <= i + windowBack && end < letters.size(); ++end) {
            if (ends.empty() || ends.back() < end) {
                ends.push_back(static_cast<std::uint32_t>(end));
            }
        }
    }
    windowStamps_.resize(letters.size());
    windows_.assign(letters.size(), 0);
    triedWindows_.assign(letters.size(), 0);
}

int RunningScorer::windowCost(std::size_t end, const Key& key) const {
    const auto& letters = layout_.letters;
    return model_.runningCost(key[letters[end - 3]], key[letters[end - 2]], key[letters[end - 1]],
                              key[letters[end]]);
}

void RunningScorer::reset(const Key& key) {
    key_ = key;
    cost_ = 0;
    for (std::size_t end = windowBack; end < layout_.letters.size(); ++end) {
        windows_[end] = windowCost(end, key_);
        cost_ += windows_[end];
    }
}

int RunningScorer::costAfterSwap(int x, int y) {
    Key swapped = key_;
    std::swap(swapped[static_cast<std::size_t>(x)], swapped[static_cast<std::size_t>(y)]);
    triedX_ = x;
    triedY_ = y;
    windowStamps_.nextSwap();
    tried_.clear();
    int delta = 0;
    for (const int letter : {x, y}) {
        for (const std::uint32_t end : touchedWindows_[static_cast<std::size_t>(letter)]) {
            if (windowStamps_.mark(end)) {
                triedWindows_[end] = windowCost(end, swapped);
                delta += triedWindows_[end] - windows_[end];
                tried_.push_back(end);
            }
        }
    }
    triedCost_ = cost_ + delta;
    return triedCost_;
}

void RunningScorer::acceptSwap() {
    std::swap(key_[static_cast<std::size_t>(triedX_)], key_[static_cast<std::size_t>(triedY_)]);
    cost_ = triedCost_;
    for (const std::uint32_t end : tried_) {
        windows_[end] = triedWindows_[end];
    }
}

} // namespace solver
