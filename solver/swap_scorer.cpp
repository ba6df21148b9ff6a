/*
 * Keeps the cost of a reading current as two cipher letters trade plain letters, by adding up only
 * the differences that the trade makes. The constructor lists, for each cipher letter, the items
 * whose cost depends on it: four-letter windows for undivided text, distinct words and pairs of
 * words otherwise. reset scores the whole text and sets the base; costAfterSwap then works out a
 * swap beside that base without changing it, so a swap that is not wanted needs no undoing.
 * acceptSwap makes the last tried swap the new base, so it must follow a costAfterSwap call, once.
 */
#include "solver/swap_scorer.h"

#include <algorithm>

namespace solver {

SwapScorer::SwapScorer(const LanguageModel& model, const CipherLayout& layout, bool undivided)
    : model_(model), layout_(layout), undivided_(undivided) {
    if (undivided_) {
        const auto& letters = layout_.letters;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            auto& ends = touched_[letters[i]];
            // A window is named by its last place, so the letter at i is in the windows ending at
            // i to i + 3. None ends before place 3, and a text under four letters has none.
            for (std::size_t end = std::max<std::size_t>(i, 3);
                 end <= i + 3 && end < letters.size(); ++end) {
                // Ends come in rising order, so looking at the last one is enough to keep out
                // duplicates: a letter at places 4 and 6 gives 4, 5, 6, 7 and then only 8 and 9.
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
        for (std::size_t p = 0; p < layout_.pairs.size(); ++p) {
            for (const std::uint32_t w : {layout_.pairs[p].first, layout_.pairs[p].second}) {
                for (const std::uint8_t letter : layout_.words[w].letters) {
                    auto& pairs = touchedPairs_[letter];
                    if (pairs.empty() || pairs.back() != p) {
                        pairs.push_back(static_cast<std::uint32_t>(p));
                    }
                }
            }
        }
        stamp_.assign(layout_.words.size(), 0);
        pairStamp_.assign(layout_.pairs.size(), 0);
        words_.assign(layout_.words.size(), WordReading{});
        triedReadings_.assign(layout_.words.size(), WordReading{});
    }
}

WordReading SwapScorer::wordReading(std::size_t word, const Key& key) const {
    const CipherWord& cipher = layout_.words[word];
    plain_.clear();
    for (const std::uint8_t letter : cipher.letters) {
        plain_.push_back(key[letter]);
    }
    WordReading reading =
        readWord(model_, plain_.data(), static_cast<int>(plain_.size()), cipher.piece);
    // The cost covers every occurrence, so totals and differences can add it as it is: a word
    // costing 40 that occurs 3 times counts 120.
    reading.cost *= cipher.occurrences;
    return reading;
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
        words_[w] = wordReading(w, key_);
        cost_ += words_[w].cost;
    }
    // Bonuses need the listed index of both words, so they wait until all words are read.
    for (const CipherPair& pair : layout_.pairs) {
        cost_ -= pair.occurrences *
                 model_.pairBonus(words_[pair.first].index, words_[pair.second].index);
    }
}

int SwapScorer::costAfterSwap(int x, int y) {
    Key swapped = key_;
    std::swap(swapped[static_cast<std::size_t>(x)], swapped[static_cast<std::size_t>(y)]);
    triedX_ = x;
    triedY_ = y;
    triedWords_.clear();
    // 0 is the stamp of items never touched, so when the counter wraps round to it the old marks
    // are wiped and counting restarts at 1.
    if (++stampNow_ == 0) {
        std::fill(stamp_.begin(), stamp_.end(), 0);
        std::fill(pairStamp_.begin(), pairStamp_.end(), 0);
        stampNow_ = 1;
    }
    int delta = 0;
    for (const int letter : {x, y}) {
        for (const std::uint32_t item : touched_[static_cast<std::size_t>(letter)]) {
            // An item holding both x and y is in both lists, but its difference must count once.
            if (stamp_[item] == stampNow_) {
                continue;
            }
            stamp_[item] = stampNow_;
            if (undivided_) {
                delta += windowCost(item, swapped) - windowCost(item, key_);
            } else {
                triedReadings_[item] = wordReading(item, swapped);
                delta += triedReadings_[item].cost - words_[item].cost;
                triedWords_.push_back(item);
            }
        }
    }
    if (!undivided_) {
        // Relies on the loop above having stamped every word the swap touches; the readings in
        // triedReadings_ of other words may be left from earlier swaps.
        auto triedIndex = [this](std::uint32_t word) {
            return stamp_[word] == stampNow_ ? triedReadings_[word].index : words_[word].index;
        };
        for (const int letter : {x, y}) {
            for (const std::uint32_t p : touchedPairs_[static_cast<std::size_t>(letter)]) {
                if (pairStamp_[p] == stampNow_) {
                    continue;
                }
                pairStamp_[p] = stampNow_;
                const CipherPair& pair = layout_.pairs[p];
                // A bonus lowers the cost, so its growth is subtracted: from 5 to 9 on a pair
                // occurring twice takes 8 off.
                delta -= pair.occurrences *
                         (model_.pairBonus(triedIndex(pair.first), triedIndex(pair.second)) -
                          model_.pairBonus(words_[pair.first].index, words_[pair.second].index));
            }
        }
    }
    triedCost_ = cost_ + delta;
    return triedCost_;
}

void SwapScorer::acceptSwap() {
    std::swap(key_[static_cast<std::size_t>(triedX_)], key_[static_cast<std::size_t>(triedY_)]);
    cost_ = triedCost_;
    // For undivided text triedWords_ is empty, and the key and cost are all there is to update.
    for (const std::uint32_t word : triedWords_) {
        words_[word] = triedReadings_[word];
    }
}

} // namespace solver
