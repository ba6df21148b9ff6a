// The search for the best key of one keyed kind (K1 to K4): every keyword of the word lists
// at every shift, scored quickly by the running-text letter sequences, the best of them by
// the solver's whole cost; then hill climbs over keyword-shaped keys (a letter of the
// keyword part changed, put in, taken out or moved, the shift moved) from the best, so that
// a keyword outside the lists is found too. Few letters suffice where a free search needs
// many: a key of a kind is one of some 10^6, not of 26!.
#pragma once

#include "model/letters.h"
#include "solver/keyed_alphabet.h"
#include "solver/solve.h"

#include <chrono>
#include <optional>

namespace solver {

struct KeyedRequest {
    std::string text;
    KeyedKind kind = KeyedKind::K2;
    std::array<char, model::alphabetSize>
        fixed{}; // as in Request: plain letters the key must give, 0 = free
    Division division = Division::Auto;
    std::uint64_t seed = 1;
    int timeLimitMs = 2000; // 0 or less: no limit
};

// The best keyed key found, as a Result of solve(): one reading, Solved when the search ran
// to its end, TimeUp when the limit cut it short, NoLetters for a text without letters.
// A key breaking a fixed pair is never given while one keeping them all is found.
Result solveKeyed(const KeyedRequest& request, const KeywordList& list);

// How much likelier a keyed key is than any other before the text is read, as a cost in
// tenths of a nat: a keyed alphabet's reading may score this much below the best reading
// and still be taken.
constexpr int keyedPriorTenths = 100;

// The reading of a keyed alphabet one or two letters away from reading (whose key fits
// none), when it scores at most keyedPriorTenths below it: none otherwise. Readings whose
// keys fit no keyed alphabet nearly are left alone.
std::optional<Reading> nearKeyedReading(const std::string& text, const Reading& reading,
                                        bool undivided, const KeywordList& list);

} // namespace solver
