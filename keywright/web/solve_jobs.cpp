/*
 * Runs solver searches on a fixed pool of threads fed from one queue. start() records a run in
 * both the map and the queue, a worker takes it from the queue and executes it without the lock,
 * and view() copies out whatever state the run has reached. One mutex guards the queue, the map
 * and each run's view, while the cancel flag is atomic so that a search can see it without the
 * mutex.
 */
#include "keywright/web/solve_jobs.h"

#include "model/letters.h"
#include "solver/doubtful_letters.h"
#include "solver/solve.h"

#include <utility>

namespace web {

// Held by shared pointer from the map, the queue and the worker, so a run dropped from one stays
// alive for the others.
struct SolveJobs::Run {
    std::uint64_t id = 0;
    std::shared_ptr<Puzzle> puzzle;
    SolveAim aim = SolveAim::Solve;
    char hintLetter = 0;
    std::atomic<bool> cancel{false};
    RunView view; // under the jobs' mutex
};

namespace {

// Translates the key into the solver's form, where 0 marks a cipher letter left free and anything
// else is a letter the search must keep.
std::array<char, model::alphabetSize> fixedLetters(const model::KeyTable& key) {
    std::array<char, model::alphabetSize> fixed{};
    for (std::size_t i = 0; i < fixed.size(); ++i) {
        fixed[i] = key[i] == model::unknownLetter ? 0 : key[i];
    }
    return fixed;
}

// The way back from the solver's form: an entry that is not a lower-case letter stays unknown.
model::KeyTable keyOfReading(const std::array<char, model::alphabetSize>& reading) {
    model::KeyTable key = model::emptyKey();
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (model::isLowerLetter(reading[i])) {
            key[i] = reading[i];
        }
    }
    return key;
}

// The reading's doubtful letters as the other faces find them: the cipher letters (capitals)
// for marking, and their line such as "K=k (or v: lively)" for the status.
void markDoubts(const std::string& text, const solver::Result& result,
                const std::array<char, model::alphabetSize>& fixed, RunView& done) {
    // Reads the first reading without a test, so the caller must have checked that there is one.
    const std::vector<solver::DoubtfulLetter> doubts = solver::doubtfulLetters(
        text, result.readings[0].key, fixed, result.undivided, result.alternatives);
    for (const solver::DoubtfulLetter& doubt : doubts) {
        done.doubtful += doubt.cipher;
    }
    done.unsure = solver::doubtsText(doubts);
}

std::string outcomeMessage(solver::Outcome outcome) {
    switch (outcome) {
    case solver::Outcome::Solved:
        return "Solved: the solver's reading is the key now (Undo brings yours back)";
    case solver::Outcome::Unconfirmed:
        return "The solver's likeliest reading, not confirmed by its restarts (Undo brings yours "
               "back)";
    case solver::Outcome::TimeUp:
        return "The likeliest reading the solver found in its time (Undo brings yours back)";
    case solver::Outcome::Cancelled:
        return "The solver was stopped";
    case solver::Outcome::NoLetters:
        return "There is nothing to solve: the text has no letters";
    }
    return {};
}

} // namespace

SolveJobs::SolveJobs(const SolveSettings& settings) : settings_(settings) {
    // At least one worker is started even for a setting of 0, or queued runs would wait for ever.
    // The threads use the other members at once, which is why workers_ is declared last.
    for (int i = 0; i < std::max(settings_.workers, 1); ++i) {
        workers_.emplace_back([this] { work(); });
    }
}

SolveJobs::~SolveJobs() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex so that a worker about to sleep cannot miss it. The joins below
        // happen after the lock is released, because a worker needs it to store its result.
        stopping_ = true;
        for (auto& [id, run] : runs_) {
            run->cancel = true;
        }
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

StartOutcome SolveJobs::start(std::shared_ptr<Puzzle> puzzle, SolveAim aim, char hintLetter,
                              std::uint64_t& id) {
    auto run = std::make_shared<Run>();
    run->puzzle = std::move(puzzle);
    run->aim = aim;
    run->hintLetter = hintLetter;
    {
        const std::lock_guard lock(mutex_);
        // Only waiting runs count, not those being executed. With a limit of 64 and 64 in the
        // queue, the next is refused and id is left untouched. A cancelled run still takes a place
        // until a worker removes it.
        if (queue_.size() >= settings_.queueLimit) {
            return StartOutcome::Busy;
        }
        run->id = nextId_++;
        run->view.id = run->id;
        run->view.message = "Waiting for the solver";
        id = run->id;
        runs_[id] = run;
        queue_.push_back(run);
        forgetOldRuns();
    }
    wake_.notify_one();
    return StartOutcome::Started;
}

std::optional<RunView> SolveJobs::view(std::uint64_t id) {
    const std::lock_guard lock(mutex_);
    const auto found = runs_.find(id);
    if (found == runs_.end()) {
        return std::nullopt;
    }
    return found->second->view;
}

bool SolveJobs::cancel(std::uint64_t id) {
    const std::lock_guard lock(mutex_);
    const auto found = runs_.find(id);
    if (found == runs_.end()) {
        return false;
    }
    Run& run = *found->second;
    // A running search only gets the flag, and its state changes when the solver returns. A queued
    // one is marked here, since no solver will report for it.
    run.cancel = true;
    if (run.view.state == RunState::Queued) {
        run.view.state = RunState::Cancelled;
        run.view.message = "The solver was stopped";
    }
    return true;
}

void SolveJobs::forgetOldRuns() {
    std::size_t finished = 0;
    for (const auto& [id, run] : runs_) {
        finished += run->view.state == RunState::Done || run->view.state == RunState::Cancelled;
    }
    // The map is ordered by rising id, so the walk meets the oldest first. With 1030 finished runs
    // the six oldest go; queued and running ones are passed over.
    for (auto it = runs_.begin(); it != runs_.end() && finished > finishedRunsKept;) {
        const RunState state = it->second->view.state;
        if (state == RunState::Done || state == RunState::Cancelled) {
            it = runs_.erase(it);
            --finished;
        } else {
            ++it;
        }
    }
}

void SolveJobs::work() {
    for (;;) {
        std::shared_ptr<Run> run;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) {
                return;
            }
            run = queue_.front();
            queue_.pop_front();
            // Cancelled while it waited: it is dropped without a search.
            if (run->view.state == RunState::Cancelled) {
                continue;
            }
            run->view.state = RunState::Running;
            run->view.message = "The solver is searching";
        }
        execute(*run);
    }
}

void SolveJobs::execute(Run& run) {
    std::uint64_t version = 0;
    // The key and its version are taken together; the version later shows whether someone changed
    // the key during the search.
    const model::KeyTable hand = run.puzzle->key(version);
    solver::Request request;
    request.text = run.puzzle->bytes();
    request.fixed = fixedLetters(hand);
    request.timeLimitMs = settings_.timeLimitMs;
    request.threads = settings_.threadsPerRun;
    request.cancel = &run.cancel;
    const solver::Result result = solver::solve(request);

    RunView done;
    done.id = run.id;
    done.state =
        result.outcome == solver::Outcome::Cancelled ? RunState::Cancelled : RunState::Done;
    done.message = outcomeMessage(result.outcome);
    if (result.outcome != solver::Outcome::Cancelled && !result.readings.empty()) {
        const model::KeyTable reading = keyOfReading(result.readings[0].key);
        model::KeyTable after = reading;
        if (run.aim == SolveAim::Hint) {
            // A hint starts from the hand-made key and changes it for one letter, leaving the rest
            // of the solver's reading out.
            after = hand;
            const auto at = static_cast<std::size_t>(model::letterIndex(run.hintLetter));
            const char plain = model::isLetter(run.hintLetter) ? reading[at] : model::unknownLetter;
            if (plain == model::unknownLetter) {
                done.message = "The solver has no hint for that letter";
            } else {
                // A plain letter may stand for one cipher letter only. If the hint is K=e and the
                // key has Q=e, Q is cleared before K is set.
                if (const char owner = model::cipherLetterFor(after, plain); owner != 0) {
                    model::removeLetter(after, owner);
                }
                model::assignLetter(after, run.hintLetter, plain);
                done.message = std::string("Hint: ") + run.hintLetter + " is " + plain;
            }
        } else {
            markDoubts(request.text, result, request.fixed, done);
        }
        PuzzleView view;
        // Takes effect only if the key still has the version read above.
        done.taken = run.puzzle->takeReading(after, version, done.message, view);
        if (!done.taken) {
            done.message = "The key changed while the solver searched: its reading is not taken";
        }
        done.puzzle = view;
    } else {
        done.puzzle = run.puzzle->view();
    }
    // The result was built aside and is put in place in one step, so view() never sees half of it.
    const std::lock_guard lock(mutex_);
    run.view = std::move(done);
}

} // namespace web
