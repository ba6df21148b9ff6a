// Starting keys for a short undivided text, found by reading it word by word: a beam search
// over the ways of splitting the text into listed words, each word's letters agreeing with
// the key the words before it (and the fixed letters) have made. The climbs of the search
// follow the running-text letter costs, which rank many wrong keys of a short text above the
// true one; a reading built from words goes straight to keys those climbs seldom reach. The
// beam runs from the text's start to its end and from its end to its start: its pruning at
// each place keeps the readings whose words so far are cheapest, counting what their keys
// make of the letters not read yet, and first words that mislead one way seldom mislead the
// other.
#pragma once

#include "model/letters.h"
#include "solver/cipher_layout.h"
#include "solver/language_model.h"
#include "solver/reading_cost.h"

#include <array>
#include <functional>
#include <vector>

namespace solver {

// How many partial readings the beam keeps at each place of the text, how many words it
// tries at most from each of them for each length, and how many of the readings that cover
// the text become keys, in each direction.
constexpr std::size_t beamWidth = 300;
constexpr std::size_t beamWordsPerLength = 8;
constexpr std::size_t beamKeys = 10;
// A letter may be passed over, left to the climbs, at this cost (tenths of a nat): a word
// the list lacks (a name, a rare word) must not end every reading.
constexpr int beamSkippedLetterCost = 45;
// A reading is ranked by its words' cost and by what its key makes of the letters not read
// yet: every four of them in a row whose plain letters the key gives add what the last of
// them costs in running text above beamCommonLetterCost (tenths of a nat), times
// beamLookAheadWeight tenths. Cheap first words whose key spells the rest unlike English
// then give way to dearer true ones before the beam is full of them.
constexpr int beamCommonLetterCost = 40;
constexpr int beamLookAheadWeight = 10;

// The keys of the cheapest readings that cover the whole text, distinct and cheapest first
// for each direction (from the start, then from the end), each a full key: cipher letters the
// readings leave open, and those not in the text, get the remaining plain letters. fixed holds a
// plain letter per cipher letter, or freeLetter. Stops early, with what it has, when stop() says
// so.
std::vector<Key> wordBeamKeys(const LanguageModel& model, const CipherLayout& layout,
                              const std::array<int, model::alphabetSize>& fixed,
                              const std::function<bool()>& stop);

} // namespace solver
