#include "solver/split_scorer.h"

#include <algorithm>
#include <climits>

namespace solver {

namespace {

// A word's letter costs after its third letter depend on the three letters before each.
constexpr std::size_t lettersBefore = 3;
// The pieces after an apostrophe are of one or two letters.
constexpr int longestPiece = 2;

} // namespace

SplitScorer::SplitScorer(const LanguageModel& model, const CipherLayout& layout)
    : model_(model), layout_(layout), size_(layout.letters.size()) {
    for (std::size_t i = 0; i < size_; ++i) {
        places_[layout_.letters[i]].push_back(static_cast<std::uint32_t>(i));
    }
    plain_.assign(size_, 0);
    inner_.assign(size_ + 1, 0);
    ends_.assign(size_ + 1, 0);
    head1_.assign(size_, 0);
    head2_.assign(size_, 0);
    head3_.assign(size_, 0);
    listed_.assign(size_ * rowWidth, noWord);
    listedIndex_.assign(size_ * rowWidth, notAWord);
    read_.assign(size_, 0);
    reach_.assign(size_, 0);
    longestListed_.assign(size_, 0);
    best_.assign(size_ + 1, 0);
    triedBest_.assign(size_ + 1, 0);
    wordFrom_.assign(size_ + 1, 0);
    triedWordFrom_.assign(size_ + 1, 0);
    pairMemo_.assign(size_ + 1, {});
    placeStamps_.resize(size_ + 1);
    startStamps_.resize(size_);
    lookUpStamps_.resize(size_);
}

void SplitScorer::scoreLetterCosts(std::size_t place) {
    const int a = plain_[place - 3];
    const int b = plain_[place - 2];
    const int c = plain_[place - 1];
    inner_[place] = place < size_ ? model_.inWordCost(a, b, c, plain_[place]) : 0;
    ends_[place] = model_.inWordCost(a, b, c, boundarySymbol);
}

void SplitScorer::scoreHeads(std::size_t start) {
    const int b = boundarySymbol;
    const std::uint8_t* p = plain_.data() + start;
    const std::size_t left = size_ - start;
    int head = unknownWordCost + model_.inWordCost(b, b, b, p[0]);
    head1_[start] = head + model_.inWordCost(b, b, p[0], b);
    if (left >= 2) {
        head += model_.inWordCost(b, b, p[0], p[1]);
        head2_[start] = head + model_.inWordCost(b, p[0], p[1], b);
    }
    if (left >= 3) {
        head3_[start] = head + model_.inWordCost(b, p[0], p[1], p[2]);
    }
}

void SplitScorer::lookUpWords(std::size_t start, int kept) {
    int* row = listed_.data() + start * rowWidth;
    int* indices = listedIndex_.data() + start * rowWidth;
    // Past the longest listed word the row holds no word already.
    const int cleared = std::max(kept, longestListed_[start]);
    std::fill(row + kept + 1, row + cleared + 1, noWord);
    std::fill(indices + kept + 1, indices + cleared + 1, notAWord);
    const std::uint8_t* letters = plain_.data() + start;
    const int longest = static_cast<int>(std::min<std::size_t>(longestKnownWord, size_ - start));
    for (int length = kept + 1; length <= longestPiece && length <= longest; ++length) {
        const int piece = model_.pieceCost(letters, length);
        if (piece != notAWord) {
            row[length] = std::min(row[length], piece + pieceInRunningTextCost);
        }
    }
    // A prefix that was no listed word's start within the kept letters still is none.
    if (kept == 0 || kept < read_[start]) {
        std::uint64_t prefix = LanguageModel::prefixStart();
        std::uint32_t wordHash = LanguageModel::wordHashStart();
        for (int length = 1; length <= kept; ++length) {
            prefix = LanguageModel::nextPrefix(prefix, letters[length - 1]);
            wordHash = LanguageModel::nextWordHash(wordHash, letters[length - 1]);
        }
        int read = longest;
        for (int length = kept + 1; length <= longest; ++length) {
            const std::uint8_t letter = letters[length - 1];
            prefix = LanguageModel::nextPrefix(prefix, letter);
            if (!model_.isPrefix(prefix, letters, length)) {
                read = length;
                break;
            }
            wordHash = LanguageModel::nextWordHash(wordHash, letter);
            const int word = model_.wordIndex(wordHash, letters, length);
            if (word != notAWord) {
                row[length] = std::min(row[length], model_.listCost(word));
                indices[length] = word;
            }
        }
        read_[start] = read;
    }
    reach_[start] = std::max(read_[start], std::min(longestPiece, longest));
    int listed = 0;
    for (int length = 1; length <= longest; ++length) {
        if (row[length] != noWord) {
            listed = length;
        }
    }
    longestListed_[start] = listed;
}

// The best split of the letters from the kept costs, each word's cost the cheapest of it
// spelled out and listed: best[e] becomes the cost of the best split of the first e
// letters, and wordFrom[e] where the last word of that split starts (the first start found
// cheapest, as in bestSplitCost). No letter before place `from` has changed since best_ was
// worked out, so up to `from` both take best_'s and wordFrom_'s values, and only the words
// that end after it are tried. The cost is the split's less the bonuses of its pairs.
int SplitScorer::bestSplit(std::size_t from, std::vector<int>& best, std::vector<int>& wordFrom) {
    std::fill(best.begin() + static_cast<std::ptrdiff_t>(from) + 1, best.end(), INT_MAX);
    if (&best != &best_) {
        std::copy(best_.begin(), best_.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                  best.begin());
        std::copy(wordFrom_.begin(), wordFrom_.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                  wordFrom.begin());
    }
    int costs[rowWidth];
    const std::size_t first = from >= longestKnownWord ? from - longestKnownWord : 0;
    for (std::size_t start = first; start < size_; ++start) {
        const int here = best[start];
        const int longest =
            static_cast<int>(std::min<std::size_t>(longestKnownWord, size_ - start));
        const int spelled = std::min(longestUnknownWord, longest);
        const int listed = std::min(longest, longestListed_[start]);
        // A word from before `from` matters only where it ends after it.
        const int shortest = start < from ? static_cast<int>(from - start) + 1 : 1;
        if (shortest > std::max(spelled, listed)) {
            continue;
        }
        const int* row = listed_.data() + start * rowWidth;
        costs[1] = head1_[start];
        if (spelled >= 2) {
            costs[2] = head2_[start];
        }
        int head = head3_[start];
        for (int length = 3; length <= spelled; ++length) {
            const std::size_t end = start + static_cast<std::size_t>(length);
            costs[length] = head + ends_[end];
            head += inner_[end];
        }
        int* ends = best.data() + start;
        int* starts = wordFrom.data() + start;
        const int at = static_cast<int>(start);
        // Without branches: which start is cheapest is seldom foreseen.
        for (int length = shortest; length <= spelled; ++length) {
            const int cost = here + std::min(costs[length], row[length]);
            const bool cheaper = cost < ends[length];
            ends[length] = cheaper ? cost : ends[length];
            starts[length] = cheaper ? at : starts[length];
        }
        for (int length = std::max(spelled + 1, shortest); length <= listed; ++length) {
            const int cost = here + row[length];
            if (cost < ends[length]) {
                ends[length] = cost;
                starts[length] = at;
            }
        }
    }
    return best[size_] - pairBonuses(wordFrom);
}

// The bonuses of the pairs of words of the split whose last words start at wordFrom, each
// word by its listed index as the look-ups found it. Most pairs are those of the splits
// before, so each place keeps the last pair whose first word ended there.
int SplitScorer::pairBonuses(const std::vector<int>& wordFrom) {
    int bonuses = 0;
    int next = notAWord;
    for (int end = static_cast<int>(size_); end > 0;) {
        const int start = wordFrom[static_cast<std::size_t>(end)];
        const int word = listedIndex_[static_cast<std::size_t>(start) * rowWidth +
                                      static_cast<std::size_t>(end - start)];
        if (end < static_cast<int>(size_)) {
            bonuses += memoPairBonus(static_cast<std::size_t>(end), word, next);
        }
        next = word;
        end = start;
    }
    return bonuses;
}

// The pair's bonus, from the pair kept at the place where its first word ends when it is
// that one; otherwise looked up and kept there.
int SplitScorer::memoPairBonus(std::size_t end, int first, int second) {
    PairMemo& memo = pairMemo_[end];
    if (memo.first != first || memo.second != second) {
        memo = {first, second, model_.pairBonus(first, second)};
    }
    return memo.bonus;
}

void SplitScorer::reset(const Key& key) {
    key_ = key;
    tried_ = false;
    saved_.clear();
    for (std::size_t i = 0; i < size_; ++i) {
        plain_[i] = key_[layout_.letters[i]];
    }
    for (std::size_t place = lettersBefore; place <= size_; ++place) {
        scoreLetterCosts(place);
    }
    for (std::size_t start = 0; start < size_; ++start) {
        scoreHeads(start);
        read_[start] = 0;
        lookUpWords(start, 0);
    }
    std::fill(best_.begin(), best_.end(), INT_MAX);
    best_[0] = 0;
    cost_ = bestSplit(0, best_, wordFrom_);
}

void SplitScorer::undoTried() {
    if (!tried_) {
        return;
    }
    for (auto saved = saved_.rbegin(); saved != saved_.rend(); ++saved) {
        *saved->where = saved->was;
    }
    saved_.clear();
    for (const std::uint32_t place : changed_) {
        plain_[place] = key_[layout_.letters[place]];
    }
    tried_ = false;
}

int SplitScorer::costAfterSwap(int x, int y) {
    undoTried();
    tried_ = true;
    triedX_ = x;
    triedY_ = y;
    const auto& xPlaces = places_[static_cast<std::size_t>(x)];
    const auto& yPlaces = places_[static_cast<std::size_t>(y)];
    changed_.assign(xPlaces.begin(), xPlaces.end());
    changed_.insert(changed_.end(), yPlaces.begin(), yPlaces.end());
    // In order, so that a start's look-ups are redone from the first letter changed in them.
    std::sort(changed_.begin(), changed_.end());
    for (const std::uint32_t place : xPlaces) {
        plain_[place] = key_[static_cast<std::size_t>(y)];
    }
    for (const std::uint32_t place : yPlaces) {
        plain_[place] = key_[static_cast<std::size_t>(x)];
    }
    auto save = [this](int& value) { saved_.push_back({&value, value}); };
    placeStamps_.nextSwap();
    startStamps_.nextSwap();
    lookUpStamps_.nextSwap();
    for (const std::uint32_t changed : changed_) {
        const std::size_t at = changed;
        // The letter costs that read the changed letter: at it and the three places after.
        for (std::size_t place = std::max(at, lettersBefore);
             place <= at + lettersBefore && place <= size_; ++place) {
            if (placeStamps_.mark(static_cast<std::uint32_t>(place))) {
                save(inner_[place]);
                save(ends_[place]);
                scoreLetterCosts(place);
            }
        }
        // The heads that read it: from it and the two places before.
        for (std::size_t start = at >= lettersBefore - 1 ? at - (lettersBefore - 1) : 0;
             start <= at; ++start) {
            if (startStamps_.mark(static_cast<std::uint32_t>(start))) {
                save(head1_[start]);
                save(head2_[start]);
                save(head3_[start]);
                scoreHeads(start);
            }
        }
        // The look-ups that read it.
        const std::size_t first = at >= longestKnownWord - 1 ? at - (longestKnownWord - 1) : 0;
        for (std::size_t start = first; start <= at; ++start) {
            if (!lookUpStamps_.marked(static_cast<std::uint32_t>(start)) &&
                start + static_cast<std::size_t>(reach_[start]) > at) {
                lookUpStamps_.mark(static_cast<std::uint32_t>(start));
                const int kept = static_cast<int>(at - start);
                int* row = listed_.data() + start * rowWidth;
                int* indices = listedIndex_.data() + start * rowWidth;
                // Past the longest listed word the row holds no word, and undoing the
                // look-ups puts that back for the words they find there.
                const int wasLongest = longestListed_[start];
                for (int length = kept + 1; length <= wasLongest; ++length) {
                    save(row[length]);
                    save(indices[length]);
                }
                save(read_[start]);
                save(reach_[start]);
                save(longestListed_[start]);
                lookUpWords(start, kept);
                for (int length = std::max(kept, wasLongest) + 1; length <= longestListed_[start];
                     ++length) {
                    saved_.push_back({&row[length], noWord});
                    saved_.push_back({&indices[length], notAWord});
                }
            }
        }
    }
    triedCost_ = changed_.empty() ? cost_ : bestSplit(changed_.front(), triedBest_, triedWordFrom_);
    return triedCost_;
}

void SplitScorer::acceptSwap() {
    std::swap(key_[static_cast<std::size_t>(triedX_)], key_[static_cast<std::size_t>(triedY_)]);
    cost_ = triedCost_;
    if (!changed_.empty()) {
        best_.swap(triedBest_);
        wordFrom_.swap(triedWordFrom_);
    }
    saved_.clear();
    tried_ = false;
}

} // namespace solver
