#include "keywright/tui/list_job.h"

#include "keywright/tui/candidate_list.h"
#include "platform/wake_pipe.h"

#include <chrono>
#include <condition_variable>
#include <sys/stat.h>

namespace tui {
namespace {

// How often a read going on wakes the key loop, so that its progress is shown. A wake-up
// comes more often than the terminal's wait that tells a lone Esc from the start of a
// key's sequence, so that the Esc key is seen to end that wait on time all the same.
constexpr auto progressEvery = std::chrono::milliseconds(150);
constexpr int wholePercent = 100;
// A list up to this size is read at once, in a few milliseconds, with no thread between the
// key and the list; a larger one beside the key loop.
constexpr std::uintmax_t quickListBytes = 256 * 1024;

bool readsAtOnce(const std::filesystem::path& list) {
    // One look at the file for both questions: the key waits for it.
    struct stat info {};
    return ::stat(list.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           static_cast<std::uintmax_t>(info.st_size) <= quickListBytes;
}

} // namespace

ListJob::~ListJob() {
    control_.stop = true;
    if (thread_.joinable()) {
        thread_.join();
    }
}

bool ListJob::start(CandidateRequest request) {
    if (running_) {
        return false;
    }
    if (thread_.joinable()) {
        thread_.join();
    }
    control_.stop = false;
    control_.bytesRead = 0;
    control_.bytesTotal = 0;
    running_ = true;
    thread_ = std::thread([this, request = std::move(request)]() mutable {
        ListJobResult result;
        // A ticker wakes the loop while the read goes on, so that its progress is drawn.
        std::mutex tickMutex;
        std::condition_variable readEnded;
        bool reading = true;
        std::thread ticker([this, &tickMutex, &readEnded, &reading] {
            std::unique_lock lock(tickMutex);
            while (!readEnded.wait_for(lock, progressEvery, [&reading] { return !reading; })) {
                wake();
            }
        });
        result.outcome =
            fittingWords(request.list, request.word, request.key, result.words, &control_);
        {
            std::lock_guard lock(tickMutex);
            reading = false;
        }
        readEnded.notify_one();
        ticker.join();
        result.request = std::move(request);
        {
            std::lock_guard lock(mutex_);
            done_ = std::move(result);
        }
        running_ = false;
        wake();
    });
    return true;
}

std::optional<int> ListJob::percent() const {
    const std::uint64_t total = control_.bytesTotal;
    if (total == 0) {
        return std::nullopt;
    }
    return static_cast<int>(control_.bytesRead * wholePercent / total);
}

std::optional<ListJobResult> ListJob::take() {
    std::lock_guard lock(mutex_);
    std::optional<ListJobResult> result = std::move(done_);
    done_.reset();
    return result;
}

void ListJob::wake() const {
    platform::wakeUp(wakeFd_);
}

// Starts the word list read asked for, stops it on Esc, shows how far it got, and opens
// the candidate list from its result.
void runListJob(WorkbenchState& state, ListJob& job) {
    ListReading& reading = state.listReading;
    if (reading.wanted && !job.running() && readsAtOnce(reading.wanted->list)) {
        const CandidateRequest request = std::move(*reading.wanted);
        reading.wanted.reset();
        std::vector<std::string> words;
        const ListRead outcome = fittingWords(request.list, request.word, request.key, words);
        takeCandidateRead(state, request, outcome, std::move(words));
        return;
    }
    if (reading.wanted && !job.running()) {
        reading.busy = job.start(*reading.wanted);
        reading.busyList = reading.wanted->listName;
        reading.wanted.reset();
    }
    if (reading.stopWanted) {
        job.stop();
    }
    if (auto result = job.take()) {
        takeCandidateRead(state, result->request, result->outcome, std::move(result->words));
    } else if (reading.busy && !reading.stopWanted && job.running()) {
        showListProgress(state, reading.busyList, job.percent());
    }
}

} // namespace tui
