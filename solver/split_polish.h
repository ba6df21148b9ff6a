// The last climbs of an undivided text, scored by its best split into words: the search
// itself scores by the running-text letter sequences, which are fast but see no words.
#pragma once

#include "solver/key_search.h"
#include "solver/local_best.h"
#include "solver/solve.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace solver {

// How many of the search's best keys climb again by the split, and how many random kicks
// the best of them gets after that. Every climb splits the whole text again for each swap,
// so a text longer than fullPolishLetters, whose search seldom leaves anything to polish,
// climbs only its best key and has its kicks cut in proportion, so that the polish takes
// about as long as on a text of that length.
constexpr std::size_t splitClimbs = 3;
// The search's order misleads on short texts, whose running-text letter costs rank many
// wrong keys above the true one: of the other keys of a text under rankedBelowLetters,
// those best by the split climb too, as many as splitRankedLetters / letters (at most
// splitRankedClimbs), so that a short text, whose search ends with many distinct keys, has
// more of them climbed. From rankedBelowLetters on, the search's own best keys are enough.
constexpr std::size_t splitRankedClimbs = 30;
constexpr std::size_t splitRankedLetters = 1500;
constexpr std::size_t rankedBelowLetters = 100;
constexpr int splitKicks = 12;
// A text of manyKicksBelowLetters letters or more, whose best key the kicks seldom better,
// gets splitKicksLonger (in proportion above fullPolishLetters, at least one).
constexpr int splitKicksLonger = 3;
constexpr std::size_t manyKicksBelowLetters = 100;
// A text of fewer than annealedBelowLetters letters (below), whose search most often ends
// far from the true key, gets splitKicksShort.
constexpr int splitKicksShort = 24;
constexpr std::size_t fullPolishLetters = 300;
// A text of fewer than beamBelowLetters letters also climbs the keys of its cheapest
// readings built word by word (wordBeamKeys).
constexpr std::size_t beamBelowLetters = 60;
// So does a text of fewer than doubtfulBeamBelowLetters letters whose best key after the
// search's climbs reads a word of three letters or more that the word list lacks.
constexpr std::size_t doubtfulBeamBelowLetters = 100;
// A text of fewer than annealedBelowLetters letters, whose search most often ends far from
// the true key, then has each of its annealedKeys best keys annealed by the split, for
// splitAnnealSteps swaps from splitAnnealTemperature (in the costs' tenths of a nat), and
// climbed again.
constexpr std::size_t annealedBelowLetters = 60;
constexpr std::size_t annealedKeys = 3;
constexpr int splitAnnealSteps = 4000;
constexpr double splitAnnealTemperature = 50;
// A text of fewer than twoSwapsBelowLetters letters then has its best key climbed by two
// swaps at once (climbByTwoSwaps), trying the twoSwapFirsts swaps that cost it least
// first: a short text's search may end two swaps from the true key (three letters read in
// a cycle, or two letters misread at once), where each single swap costs more.
constexpr std::size_t twoSwapsBelowLetters = 100;
constexpr std::size_t twoSwapFirsts = 8;
// Last, every key is scored by undividedCost, whose split counts the pairs of its words,
// and for a text of fewer than pairedClimbBelowLetters letters the best (pairedClimbs)
// climbs by it too: the climbs before score by a split chosen by its words alone, which a
// common pair may overturn ("would be the very thing", not "would beth everything").
constexpr std::size_t pairedClimbBelowLetters = 150;
constexpr std::size_t pairedClimbs = 1;

// Which of keys (the search's distinct keys, cheapest first) climb by the split: the first
// splitClimbs, and for a text under rankedBelowLetters the others best by the split; only
// the first for a text over fullPolishLetters.
std::vector<bool> keysToClimb(const CipherLayout& layout, const std::vector<LocalBest>& keys);

// keys: the search's distinct keys, cheapest first (at least one). They become the same keys
// with their undividedCost, those keysToClimb names climbed again, and (for a text under
// beamBelowLetters) the climbed keys of its readings built word by word; the best of all
// is kicked, and every better key the kicks, (under annealedBelowLetters) the anneals and
// (under twoSwapsBelowLetters) the climb by two swaps find is added, and (under
// pairedClimbBelowLetters) what the climbs by undividedCost reach; distinct and cheapest
// first by undividedCost. The climbs end early when the setup's time
// is up or it is cancelled, and then a Solved or Unconfirmed outcome becomes TimeUp or
// Cancelled: the search's confirmation no longer holds for keys that have not finished
// their climbs. The climbs shuffle pairs, and leave them in the order they reached.
void polishBySplit(const SearchSetup& setup, std::vector<std::pair<int, int>>& pairs,
                   std::vector<LocalBest>& keys, Outcome& outcome);

} // namespace solver
