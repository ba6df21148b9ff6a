// The solver's runs for the tabs: a run is asked for, queued and run on a worker of a small
// pool, so that the server keeps answering while it searches and no more solves run at once
// than the machine has room for. A tab follows its run by id and may cancel it. A run that
// ends with a reading makes it one step of the puzzle's key, when the key is still the one it
// started from (a hint gives only its letter); its doubtful letters are found as for the
// other faces: those that a reading one swap away, nearly as likely, reads otherwise.
#pragma once

#include "keywright/web/puzzle.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace web {

// Finished runs kept for their tabs to read, beyond which the oldest are forgotten.
constexpr std::size_t finishedRunsKept = 1024;

enum class SolveAim { Hint, Solve };

enum class RunState { Queued, Running, Done, Cancelled };

struct RunView {
    std::uint64_t id = 0;
    RunState state = RunState::Queued;
    std::string message;
    bool taken = false;               // the reading became a step of the key
    std::string doubtful;             // the cipher letters (capitals) that are doubtful
    std::string unsure;               // each with its alternative: "K=k (or v: lively)"
    std::optional<PuzzleView> puzzle; // the puzzle after the run, once it ended
};

struct SolveSettings {
    int workers = 2;             // runs at once
    int threadsPerRun = 1;       // the solver's threads for each
    int timeLimitMs = 2000;      // for each run
    std::size_t queueLimit = 64; // runs waiting, beyond which a new one is refused
};

enum class StartOutcome { Started, Busy };

class SolveJobs {
  public:
    explicit SolveJobs(const SolveSettings& settings);
    // Cancels every run and waits for the workers.
    ~SolveJobs();
    SolveJobs(const SolveJobs&) = delete;
    SolveJobs& operator=(const SolveJobs&) = delete;

    // hintLetter: the cipher letter a hint is for (capital).
    StartOutcome start(std::shared_ptr<Puzzle> puzzle, SolveAim aim, char hintLetter,
                       std::uint64_t& id);
    std::optional<RunView> view(std::uint64_t id);
    // False when no run of that id is known.
    bool cancel(std::uint64_t id);

  private:
    struct Run;
    void work();
    void execute(Run& run);
    void forgetOldRuns();

    SolveSettings settings_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Run>> queue_;
    std::map<std::uint64_t, std::shared_ptr<Run>> runs_;
    std::uint64_t nextId_ = 1;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

} // namespace web
