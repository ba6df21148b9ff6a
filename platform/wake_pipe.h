// The pipe that wakes a key loop waiting on the terminal (WindowTerminal::wait takes its read
// end): a thread that has finished its work, or a signal handler, writes a byte to its write
// end.
#pragma once

namespace platform {

class WakePipe {
  public:
    // Without a pipe (none could be made) both ends are -1, and the loop wakes for keys alone.
    WakePipe();
    ~WakePipe();
    WakePipe(const WakePipe&) = delete;
    WakePipe& operator=(const WakePipe&) = delete;

    int readEnd() const { return ends_[0]; }
    int writeEnd() const { return ends_[1]; }

  private:
    int ends_[2] = {-1, -1};
};

// Wakes the loop whose pipe has the write end fd; nothing when fd is -1. Never blocks (a full
// pipe wakes the loop already) and is safe in a signal handler.
void wakeUp(int fd);

} // namespace platform
