#include "solver/split_polish.h"

#include "solver/hill_climb.h"
#include "solver/random.h"
#include "solver/split_scorer.h"

namespace solver {

void polishBySplit(const SearchSetup& setup, std::vector<std::pair<int, int>>& pairs,
                   std::vector<LocalBest>& keys, Outcome& outcome) {
    const CipherLayout& layout = *setup.layout;
    SplitScorer scorer(LanguageModel::get(), layout);
    Random random(setup.seed);
    auto stop = [&setup] { return cutShort(setup); };
    std::vector<LocalBest> polished;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        scorer.reset(keys[i].key);
        if (i < splitClimbs) {
            climb(scorer, pairs, random, stop);
        }
        addDistinct(layout, polished, {scorer.cost(), scorer.key()});
    }
    sortByCost(polished);
    scorer.reset(polished.front().key);
    kickAndClimb(scorer, pairs, random, splitKicks, stop,
                 [&](const LocalBest& better) { addDistinct(layout, polished, better); });
    sortByCost(polished);
    keys = std::move(polished);
    if (cutShort(setup) && (outcome == Outcome::Solved || outcome == Outcome::Unconfirmed)) {
        outcome = cancelled(setup) ? Outcome::Cancelled : Outcome::TimeUp;
    }
}

} // namespace solver
