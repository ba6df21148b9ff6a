#include "solver/key_search.h"

#include "model/letters.h"
#include "solver/anneal.h"
#include "solver/random.h"
#include "solver/running_scorer.h"
#include "solver/seed_words.h"
#include "solver/word_scorer.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace solver {

namespace {

// Random kicks (two swaps each) tried from each restart's climb before it is done.
constexpr int kicksPerRestart = 8;
// Undivided texts: each restart first anneals for this many swaps from this temperature (in
// the costs' tenths of a nat), since the running-text letter costs of a short text have
// many shallow optima that a climb from a random key stops in.
constexpr int annealSteps = 5000;
constexpr double annealTemperature = 40;
// Longer texts have fewer and deeper optima, which the climbs find alone.
constexpr int longestAnnealed = 200;

std::vector<int> shuffled(Random& random) {
    std::vector<int> order(model::alphabetSize);
    for (int i = 0; i < model::alphabetSize; ++i) {
        order[static_cast<std::size_t>(i)] = i;
    }
    for (std::size_t i = order.size(); i > 1; --i) {
        std::swap(order[i - 1], order[random.below(static_cast<std::uint32_t>(i))]);
    }
    return order;
}

class Search {
  public:
    explicit Search(const SearchSetup& setup)
        : setup_(setup), model_(LanguageModel::get()),
          pairs_(movablePairs(*setup.layout, setup.fixed)),
          seeds_(setup.undivided ? std::vector<std::array<int, model::alphabetSize>>{}
                                 : seedAssignments(model_, *setup.layout, setup.fixed)) {}

    SearchOutcome run() {
        const int threads = std::max(1, setup_.threads);
        std::vector<std::thread> workers;
        for (int t = 1; t < threads; ++t) {
            workers.emplace_back([this] { work(); });
        }
        work();
        for (std::thread& worker : workers) {
            worker.join();
        }
        SearchOutcome outcome;
        outcome.end = end_;
        if (end_ == SearchEnd::TimeUp || end_ == SearchEnd::Cancelled) {
            // Cut short: every finished restart counts, in restart order.
            for (const auto& [index, best] : finished_) {
                outcome.optima.push_back(best);
            }
        } else {
            outcome.optima.assign(ordered_.begin(), ordered_.end());
        }
        return outcome;
    }

  private:
    // Each thread runs restarts until the search stops, scoring by words or, for undivided
    // text, by the running-text letter sequences.
    void work() {
        if (setup_.undivided) {
            workWith<RunningScorer>();
        } else {
            workWith<WordScorer>();
        }
    }

    template <typename Scorer> void workWith() {
        Scorer scorer(model_, *setup_.layout);
        std::vector<std::pair<int, int>> pairs = pairs_;
        for (;;) {
            int index = 0;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (stopped_ || nextIndex_ >= mostRestarts) {
                    return;
                }
                index = nextIndex_++;
            }
            bool interrupted = false;
            const LocalBest best = restart(index, scorer, pairs, interrupted);
            std::lock_guard<std::mutex> lock(mutex_);
            if (interrupted) {
                stopAs(cancelled(setup_) ? SearchEnd::Cancelled : SearchEnd::TimeUp);
                return;
            }
            finished_.emplace(index, best);
            gatherInOrder();
        }
    }

    void stopAs(SearchEnd end) {
        if (!stopped_) {
            stopped_ = true;
            end_ = end;
        }
    }

    // Takes the finished restarts that follow the gathered ones without a gap and stops
    // the search once the best key of those has been found often enough.
    void gatherInOrder() {
        for (auto found = finished_.find(static_cast<int>(ordered_.size()));
             !stopped_ && found != finished_.end();
             found = finished_.find(static_cast<int>(ordered_.size()))) {
            const LocalBest& best = found->second;
            if (ordered_.empty() || best.cost < bestCost_) {
                bestCost_ = best.cost;
                bestKey_ = best.key;
                bestFound_ = 1;
            } else if (best.cost == bestCost_ && sameReading(*setup_.layout, best.key, bestKey_)) {
                ++bestFound_;
            }
            ordered_.push_back(best);
            if (bestFound_ >= confirmingRestarts(setup_.undivided) &&
                static_cast<int>(ordered_.size()) >= fewestRestarts) {
                stopAs(SearchEnd::Confirmed);
            } else if (static_cast<int>(ordered_.size()) >= mostRestarts) {
                stopAs(SearchEnd::Exhausted);
            }
        }
    }

    template <typename Scorer>
    LocalBest restart(int index, Scorer& scorer, std::vector<std::pair<int, int>>& pairs,
                      bool& interrupted) {
        Random random(setup_.seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(index));
        // The climb shuffles the pairs in place: each restart starts from the same order, so
        // that its result does not hang on the restarts its thread ran before.
        pairs = pairs_;
        std::array<int, model::alphabetSize> wished;
        wished.fill(freeLetter);
        std::vector<int> cipherOrder = shuffled(random);
        std::vector<int> plainOrder = shuffled(random);
        if (!seeds_.empty() && index % 2 == 0) {
            wished = seeds_[static_cast<std::size_t>(index / 2) % seeds_.size()];
        } else if (index == 1 || (setup_.undivided && index == 0)) {
            cipherOrder = lettersByCount(*setup_.layout);
            plainOrder = lettersCommonestFirst();
        }
        scorer.reset(fillKey(setup_.fixed, wished, cipherOrder, plainOrder));
        auto stop = [this, &interrupted] {
            if (cutShort(setup_)) {
                interrupted = true;
            }
            return interrupted;
        };
        if (setup_.undivided &&
            static_cast<int>(setup_.layout->letters.size()) <= longestAnnealed) {
            anneal(scorer, pairs, random, annealSteps, annealTemperature, stop);
        }
        climb(scorer, pairs, random, stop);
        return kickAndClimb(scorer, pairs, random, kicksPerRestart, stop, [](const LocalBest&) {});
    }

    const SearchSetup& setup_;
    const LanguageModel& model_;
    const std::vector<std::pair<int, int>> pairs_;
    const std::vector<std::array<int, model::alphabetSize>> seeds_;

    std::mutex mutex_;
    int nextIndex_ = 0;
    bool stopped_ = false;
    SearchEnd end_ = SearchEnd::Exhausted;
    std::map<int, LocalBest> finished_;
    std::vector<LocalBest> ordered_;
    int bestCost_ = 0;
    Key bestKey_{};
    int bestFound_ = 0;
};

} // namespace

bool cancelled(const SearchSetup& setup) {
    return setup.cancel != nullptr && setup.cancel->load(std::memory_order_relaxed);
}

bool cutShort(const SearchSetup& setup) {
    return cancelled(setup) || std::chrono::steady_clock::now() >= setup.deadline;
}

std::vector<std::pair<int, int>> movablePairs(const CipherLayout& layout,
                                              const std::array<int, model::alphabetSize>& fixed) {
    std::vector<std::pair<int, int>> pairs;
    for (int x = 0; x < model::alphabetSize; ++x) {
        for (int y = x + 1; y < model::alphabetSize; ++y) {
            const std::size_t ux = static_cast<std::size_t>(x);
            const std::size_t uy = static_cast<std::size_t>(y);
            if (fixed[ux] == freeLetter && fixed[uy] == freeLetter &&
                (layout.present[ux] || layout.present[uy])) {
                pairs.emplace_back(x, y);
            }
        }
    }
    return pairs;
}

SearchOutcome searchKeys(const SearchSetup& setup) {
    Search search(setup);
    return search.run();
}

} // namespace solver
