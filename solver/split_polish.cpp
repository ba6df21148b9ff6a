#include "solver/split_polish.h"

#include "solver/hill_climb.h"
#include "solver/random.h"
#include "solver/split_scorer.h"

#include <algorithm>

namespace solver {

void polishBySplit(const SearchSetup& setup, std::vector<std::pair<int, int>>& pairs,
                   std::vector<LocalBest>& keys, Outcome& outcome) {
    const CipherLayout& layout = *setup.layout;
    SplitScorer scorer(LanguageModel::get(), layout);
    Random random(setup.seed);
    auto stop = [&setup] { return cutShort(setup); };
    std::vector<LocalBest> polished;
    const std::size_t letters = std::max<std::size_t>(1, layout.letters.size());
    const std::size_t climbs = letters <= fullPolishLetters ? splitClimbs : 1;
    const int kicks =
        static_cast<int>(splitKicks * std::min<std::size_t>(fullPolishLetters, letters) / letters);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        scorer.reset(keys[i].key);
        if (i < climbs) {
            climb(scorer, pairs, random, stop);
        }
        addDistinct(layout, polished, {scorer.cost(), scorer.key()});
    }
    sortByCost(polished);
    scorer.reset(polished.front().key);
    kickAndClimb(scorer, pairs, random, kicks, stop,
                 [&](const LocalBest& better) { addDistinct(layout, polished, better); });
    sortByCost(polished);
    keys = std::move(polished);
    if (cutShort(setup) && (outcome == Outcome::Solved || outcome == Outcome::Unconfirmed)) {
        outcome = cancelled(setup) ? Outcome::Cancelled : Outcome::TimeUp;
    }
}

} // namespace solver
