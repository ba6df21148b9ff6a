/*
 * Keeps the cost of a divided text as the sum of its word costs less the bonuses of its word
 * pairs, each counted as often as it occurs. The constructor turns the layout round, into lists
 * that lead from a cipher letter to the words and pairs holding it. After reset has scored
 * everything under a key, costAfterSwap uses those lists to score a trial swap without changing
 * the accepted key or readings, and acceptSwap then takes that trial over. So reset comes before
 * the first trial, and acceptSwap belongs straight after the costAfterSwap it makes permanent.
 */
#include "solver/word_scorer.h"

namespace solver {

WordScorer::WordScorer(const LanguageModel& model, const CipherLayout& layout)
    : model_(model), layout_(layout) {
    for (std::size_t w = 0; w < layout_.words.size(); ++w) {
        for (const std::uint8_t letter : layout_.words[w].letters) {
            auto& words = touchedWords_[letter];
            // Words come in rising order, so a letter repeated within a word can only find that
            // word at the back of its list; this one comparison keeps duplicates out.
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
    wordStamps_.resize(layout_.words.size());
    pairStamps_.resize(layout_.pairs.size());
    words_.assign(layout_.words.size(), WordReading{});
    triedReadings_.assign(layout_.words.size(), WordReading{});
}

WordReading WordScorer::wordReading(std::size_t word, const Key& key) const {
    const CipherWord& cipher = layout_.words[word];
    plain_.clear();
    for (const std::uint8_t letter : cipher.letters) {
        plain_.push_back(key[letter]);
    }
    WordReading reading =
        readWord(model_, plain_.data(), static_cast<int>(plain_.size()), cipher.piece);
    // Scaling here means that later sums and differences of word costs already count repeats.
    reading.cost *= cipher.occurrences;
    return reading;
}

void WordScorer::reset(const Key& key) {
    key_ = key;
    cost_ = 0;
    for (std::size_t w = 0; w < layout_.words.size(); ++w) {
        words_[w] = wordReading(w, key_);
        cost_ += words_[w].cost;
    }
    for (const CipherPair& pair : layout_.pairs) {
        cost_ -= pair.occurrences *
                 model_.pairBonus(words_[pair.first].index, words_[pair.second].index);
    }
}

// How much the bonuses of the pairs that hold x or y fall under the tried swap.
int WordScorer::pairBonusChange(int x, int y) {
    // Stamped words take their index from the trial and the rest from the accepted reading, so
    // this runs only after costAfterSwap has filled triedReadings_.
    auto triedIndex = [this](std::uint32_t word) {
        return wordStamps_.marked(word) ? triedReadings_[word].index : words_[word].index;
    };
    int change = 0;
    for (const int letter : {x, y}) {
        for (const std::uint32_t p : touchedPairs_[static_cast<std::size_t>(letter)]) {
            // A pair holding both x and y is in both lists but must count once.
            if (!pairStamps_.mark(p)) {
                continue;
            }
            const CipherPair& pair = layout_.pairs[p];
            // Bonuses lower the cost, so losing one raises it: a bonus falling from 10 to 4 in a
            // pair that occurs 3 times adds 18.
            change -= pair.occurrences *
                      (model_.pairBonus(triedIndex(pair.first), triedIndex(pair.second)) -
                       model_.pairBonus(words_[pair.first].index, words_[pair.second].index));
        }
    }
    return change;
}

int WordScorer::costAfterSwap(int x, int y) {
    Key swapped = key_;
    std::swap(swapped[static_cast<std::size_t>(x)], swapped[static_cast<std::size_t>(y)]);
    triedX_ = x;
    triedY_ = y;
    triedWords_.clear();
    wordStamps_.nextSwap();
    pairStamps_.nextSwap();
    int delta = 0;
    for (const int letter : {x, y}) {
        for (const std::uint32_t word : touchedWords_[static_cast<std::size_t>(letter)]) {
            if (!wordStamps_.mark(word)) {
                continue;
            }
            triedReadings_[word] = wordReading(word, swapped);
            delta += triedReadings_[word].cost - words_[word].cost;
            triedWords_.push_back(word);
        }
    }
    triedCost_ = cost_ + delta + pairBonusChange(x, y);
    return triedCost_;
}

void WordScorer::acceptSwap() {
    std::swap(key_[static_cast<std::size_t>(triedX_)], key_[static_cast<std::size_t>(triedY_)]);
    cost_ = triedCost_;
    for (const std::uint32_t word : triedWords_) {
        words_[word] = triedReadings_[word];
    }
}

} // namespace solver
