// The candidate list's word list read beside the key loop, so that keys keep answering while
// a long list is read: one read at a time, its progress readable while it runs, the wake
// descriptor written to now and then and at its end, stopped on asking and when the
// workbench ends.
#pragma once

#include "keywright/tui/word_lists.h"
#include "keywright/tui/workbench_state.h"

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tui {

struct ListJobResult {
    CandidateRequest request;
    ListRead outcome = ListRead::Missing;
    std::vector<std::string> words;
};

class ListJob {
  public:
    explicit ListJob(int wakeFd) : wakeFd_(wakeFd) {}
    // Stops a read still going and waits for it.
    ~ListJob();
    ListJob(const ListJob&) = delete;
    ListJob& operator=(const ListJob&) = delete;

    // Starts reading the request's list; false while a read is going on.
    bool start(CandidateRequest request);
    bool running() const { return running_; }
    // Asks the read going on to stop; it ends with the outcome Stopped.
    void stop() { control_.stop = true; }
    // How much of the list has been read, in percent; none before its size is known.
    std::optional<int> percent() const;
    // The result of the read that has ended, once.
    std::optional<ListJobResult> take();

  private:
    void wake() const;
    int wakeFd_;
    ListReadControl control_;
    std::atomic<bool> running_{false};
    std::mutex mutex_;
    std::optional<ListJobResult> done_;
    std::thread thread_;
};

// The key loop's part: reads a short list the state asks for at once, or starts the read of a
// long one, stops it on Esc, shows how far it got, and opens the candidate list from its
// result.
void runListJob(WorkbenchState& state, ListJob& job);

} // namespace tui
