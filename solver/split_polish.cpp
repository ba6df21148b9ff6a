#include "solver/split_polish.h"

#include "solver/anneal.h"
#include "solver/hill_climb.h"
#include "solver/paired_split_scorer.h"
#include "solver/random.h"
#include "solver/split_scorer.h"
#include "solver/word_beam.h"

#include <algorithm>

namespace solver {

std::vector<bool> keysToClimb(const CipherLayout& layout, const std::vector<LocalBest>& keys) {
    const std::size_t letters = std::max<std::size_t>(1, layout.letters.size());
    const bool full = letters <= fullPolishLetters;
    const std::size_t first = full ? splitClimbs : 1;
    const std::size_t ranked = letters < rankedBelowLetters
                                   ? std::min(splitRankedClimbs, splitRankedLetters / letters)
                                   : 0;
    const LanguageModel& model = LanguageModel::get();
    std::vector<bool> climbed(keys.size(), false);
    std::vector<std::pair<int, std::size_t>> others;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i < first) {
            climbed[i] = true;
        } else if (ranked > 0) {
            others.emplace_back(wordSplitCost(model, layout, keys[i].key), i);
        }
    }
    const std::size_t taken = std::min(ranked, others.size());
    std::partial_sort(others.begin(), others.begin() + static_cast<std::ptrdiff_t>(taken),
                      others.end());
    for (std::size_t j = 0; j < taken; ++j) {
        climbed[others[j].second] = true;
    }
    return climbed;
}

namespace {

// Whether the best split of the text's letters under the key holds a word of three letters
// or more that the word list lacks.
bool readsAnUnlistedWord(const CipherLayout& layout, const Key& key) {
    const LanguageModel& model = LanguageModel::get();
    const std::vector<std::uint8_t> plain = plainLetters(layout, key);
    std::vector<int> starts;
    pairedSplitCost(model, plain, &starts);
    starts.push_back(static_cast<int>(plain.size()));
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
        const int length = starts[i + 1] - starts[i];
        if (length >= 3 && model.wordIndex(plain.data() + starts[i], length) == notAWord) {
            return true;
        }
    }
    return false;
}

// The first `count` keys of polished (all when it holds fewer), as a copy that stays put
// while keys are added to polished.
std::vector<LocalBest> firstKeys(const std::vector<LocalBest>& polished, std::size_t count) {
    return {polished.begin(),
            polished.begin() + static_cast<std::ptrdiff_t>(std::min(count, polished.size()))};
}

// Anneals each of the first annealedKeys of polished (distinct, cheapest first) by the
// split and climbs it again, adding what it reaches; polished stays cheapest first.
template <typename Stop>
void annealBest(const CipherLayout& layout, SplitScorer& scorer,
                std::vector<std::pair<int, int>>& pairs, Random& random, Stop stop,
                std::vector<LocalBest>& polished) {
    const std::vector<LocalBest> starts = firstKeys(polished, annealedKeys);
    for (const LocalBest& start : starts) {
        if (stop()) {
            return;
        }
        scorer.reset(start.key);
        anneal(scorer, pairs, random, splitAnnealSteps, splitAnnealTemperature, stop);
        climb(scorer, pairs, random, stop);
        addDistinct(layout, polished, {scorer.cost(), scorer.key()});
    }
    sortByCost(polished);
}

// Climbs the first of polished (distinct, cheapest first) by two swaps at once, adding
// what it reaches; polished stays cheapest first.
template <typename Stop>
void climbBestByTwoSwaps(const CipherLayout& layout, SplitScorer& scorer,
                         std::vector<std::pair<int, int>>& pairs, Random& random, Stop stop,
                         std::vector<LocalBest>& polished) {
    scorer.reset(polished.front().key);
    if (climbByTwoSwaps(scorer, pairs, random, twoSwapFirsts, stop)) {
        addDistinct(layout, polished, {scorer.cost(), scorer.key()});
        sortByCost(polished);
    }
}

// Scores every key of polished by undividedCost, which counts the pairs of words in
// choosing the split, and for a text under pairedClimbBelowLetters climbs the first
// pairedClimbs of them by it, adding what they reach; polished ends cheapest first by it.
template <typename Stop>
void climbByPairedSplit(const CipherLayout& layout, std::vector<std::pair<int, int>>& pairs,
                        Random& random, Stop stop, std::vector<LocalBest>& polished) {
    const LanguageModel& model = LanguageModel::get();
    for (LocalBest& key : polished) {
        key.cost = undividedCost(model, layout, key.key);
    }
    sortByCost(polished);
    if (layout.letters.size() >= pairedClimbBelowLetters) {
        return;
    }
    PairedSplitScorer scorer(model, layout);
    const std::vector<LocalBest> starts = firstKeys(polished, pairedClimbs);
    for (const LocalBest& start : starts) {
        if (stop()) {
            break;
        }
        scorer.reset(start.key);
        climb(scorer, pairs, random, stop);
        addDistinct(layout, polished, {scorer.cost(), scorer.key()});
    }
    sortByCost(polished);
}

} // namespace

void polishBySplit(const SearchSetup& setup, std::vector<std::pair<int, int>>& pairs,
                   std::vector<LocalBest>& keys, Outcome& outcome) {
    const CipherLayout& layout = *setup.layout;
    SplitScorer scorer(LanguageModel::get(), layout);
    Random random(setup.seed);
    auto stop = [&setup] { return cutShort(setup); };
    std::vector<LocalBest> polished;
    const std::size_t letters = std::max<std::size_t>(1, layout.letters.size());
    const std::vector<bool> climbed = keysToClimb(layout, keys);
    const int kicksAtFull = letters < annealedBelowLetters    ? splitKicksShort
                            : letters < manyKicksBelowLetters ? splitKicks
                                                              : splitKicksLonger;
    const int kicks =
        std::max(1, static_cast<int>(kicksAtFull *
                                     std::min<std::size_t>(fullPolishLetters, letters) / letters));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        scorer.reset(keys[i].key);
        if (climbed[i]) {
            climb(scorer, pairs, random, stop);
        }
        addDistinct(layout, polished, {scorer.cost(), scorer.key()});
    }
    sortByCost(polished);
    if (letters < beamBelowLetters ||
        (letters < doubtfulBeamBelowLetters && readsAnUnlistedWord(layout, polished.front().key))) {
        for (const Key& key : wordBeamKeys(LanguageModel::get(), layout, setup.fixed, stop)) {
            scorer.reset(key);
            climb(scorer, pairs, random, stop);
            addDistinct(layout, polished, {scorer.cost(), scorer.key()});
        }
    }
    sortByCost(polished);
    scorer.reset(polished.front().key);
    kickAndClimb(scorer, pairs, random, kicks, stop,
                 [&](const LocalBest& better) { addDistinct(layout, polished, better); });
    sortByCost(polished);
    if (letters < annealedBelowLetters) {
        annealBest(layout, scorer, pairs, random, stop, polished);
    }
    if (letters < twoSwapsBelowLetters) {
        climbBestByTwoSwaps(layout, scorer, pairs, random, stop, polished);
    }
    climbByPairedSplit(layout, pairs, random, stop, polished);
    keys = std::move(polished);
    if (cutShort(setup) && (outcome == Outcome::Solved || outcome == Outcome::Unconfirmed)) {
        outcome = cancelled(setup) ? Outcome::Cancelled : Outcome::TimeUp;
    }
}

} // namespace solver
