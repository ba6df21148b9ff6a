#include "solver/swap_scorer.h"

#include <algorithm>

namespace solver {

SwapScorer::SwapScorer(const LanguageModel& model, const CipherLayout& layout, bool undivided)
    : model_(model), layout_(layout), undivided_(undivided) {
    if (undivided_) {
        const auto& letters = layout_.letters;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            auto& ends = touched_[letters[i]];
            for (std::size_t end = std::max<std::size_t>(i, 3); end <= i + 3 && end < letters.size();
                 ++end) {
                if (ends.empty() || ends.back() < end) {
                    ends.push_back(static_cast<std::uint32_t>(end));
                }
            }
        }
        stamp_.assign(letters.size(), 0);
    } else {
        for (std::size_t w = 0; w < layout_.words.size(); ++w) {
            for (const std::uint8_t letter : layout_.words[w].letters) {
                auto& words = touched_[letter];
                if (words.empty() || words.back() != w) {
                    words.push_back(static_cast<std::uint32_t>(w));
                }
            }
        }
        stamp_.assign(layout_.words.size(), 0);
        wordCosts_.assign(layout_.words.size(), 0);
    }
}

int SwapScorer::wordCost(std::size_t word, const Key& key) const {
    const CipherWord& cipher = layout_.words[word];
    plain_.clear();
    for (const std::uint8_t letter : cipher.letters) {
        plain_.push_back(key[letter]);
    }
    return cipher.occurrences *
           plainWordCost(model_, plain_.data(), static_cast<int>(plain_.size()), cipher.piece);
}

int SwapScorer::windowCost(std::size_t end, const Key& key) const {
    const auto& letters = layout_.letters;
    return model_.runningCost(key[letters[end - 3]], key[letters[end - 2]], key[letters[end - 1]],
                              key[letters[end]]);
}

void SwapScorer::reset(const Key& key) {
    key_ = key;
    if (undivided_) {
        cost_ = runningCost(model_, layout_, key_);
        return;
    }
    cost_ = 0;
    for (std::size_t w = 0; w < layout_.words.size(); ++w) {
        wordCosts_[w] = wordCost(w, key_);
        cost_ += wordCosts_[w];
    }
}

int SwapScorer::costAfterSwap(int x, int y) {
    Key swapped = key_;
    std::swap(swapped[static_cast<std::size_t>(x)], swapped[static_cast<std::size_t>(y)]);
    triedX_ = x;
    triedY_ = y;
    triedWords_.clear();
    if (++stampNow_ == 0) {
        std::fill(stamp_.begin(), stamp_.end(), 0);
        stampNow_ = 1;
    }
    int delta = 0;
    for (const int letter : {x, y}) {
        for (const std::uint32_t item : touched_[static_cast<std::size_t>(letter)]) {
            if (stamp_[item] == stampNow_) {
                continue;
            }
            stamp_[item] = stampNow_;
            if (undivided_) {
                delta += windowCost(item, swapped) - windowCost(item, key_);
            } else {
                const int cost = wordCost(item, swapped);
                delta += cost - wordCosts_[item];
                triedWords_.emplace_back(item, cost);
            }
        }
    }
    triedCost_ = cost_ + delta;
    return triedCost_;
}

void SwapScorer::acceptSwap() {
    std::swap(key_[static_cast<std::size_t>(triedX_)], key_[static_cast<std::size_t>(triedY_)]);
    cost_ = triedCost_;
    for (const auto& [word, cost] : triedWords_) {
        wordCosts_[word] = cost;
    }
}

} // namespace solver
