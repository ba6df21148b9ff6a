// The search for the best key: restarts from seeded or random keys, each a hill climb over
// swaps of two cipher letters' plain letters with a few random kicks, run on several threads
// and gathered in restart order so that the outcome does not depend on the threads' timing.
#pragma once

#include "model/letters.h"
#include "solver/fill_key.h"
#include "solver/hill_climb.h"
#include "solver/reading_cost.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

namespace solver {

struct SearchSetup {
    const CipherLayout* layout = nullptr;
    bool undivided = false;
    std::array<int, model::alphabetSize>
        fixed{}; // plain letter of each cipher letter, or freeLetter
    std::uint64_t seed = 1;
    int threads = 1;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    const std::atomic<bool>* cancel = nullptr;
};

enum class SearchEnd { Confirmed, Exhausted, TimeUp, Cancelled };

// True when the search must end now: the deadline has passed or *cancel is true.
bool cutShort(const SearchSetup& setup);
bool cancelled(const SearchSetup& setup);

struct SearchOutcome {
    SearchEnd end = SearchEnd::Exhausted;
    std::vector<LocalBest> optima; // one per restart, in restart order
};

// The restarts agree when this many found the best key: more for a divided text, whose
// word pairs, raising the cost of unlikely ones as well as lowering that of likely ones,
// leave more wrong optima that a few restarts meet.
constexpr int confirmingRestartsDivided = 5;
constexpr int confirmingRestartsUndivided = 3;
constexpr int confirmingRestarts(bool undivided) {
    return undivided ? confirmingRestartsUndivided : confirmingRestartsDivided;
}
constexpr int fewestRestarts = 4;
constexpr int mostRestarts = 400;

SearchOutcome searchKeys(const SearchSetup& setup);

// The cipher letters of the text that the search may change, in pairs that it may swap.
std::vector<std::pair<int, int>> movablePairs(const CipherLayout& layout,
                                              const std::array<int, model::alphabetSize>& fixed);

} // namespace solver
