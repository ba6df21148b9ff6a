// Keys for the console tools: decoded from the terminal without echo when standard input is
// one (its modes changed only for the time of each read), otherwise the bytes as they come.
#include "platform/read_up_to.h"
#include "platform/terminal.h"
#include "platform/terminal_internal.h"

#include <cstdlib>
#include <poll.h>
#include <unistd.h>

namespace platform {
namespace {

// Serves key bytes one at a time, from the decoder on a terminal and straight from the descriptor
// otherwise. On a terminal, bytes already decoded go out first; only when there are none are the
// modes changed, input read until a key is complete, and the modes put back. Once input has ended,
// what the decoder still holds is served and then -1.
class StreamKeySource final : public KeySource {
  public:
    int nextByte() override {
        if (isatty(STDIN_FILENO) != 1) {
            return nextPlainByte();
        }
        return nextTerminalByte();
    }

  private:
    static int nextPlainByte() {
        unsigned char byte = 0;
        return readUpTo(STDIN_FILENO, &byte, 1) == 1 ? byte : -1;
    }

    void prepare() {
        if (prepared_) {
            return;
        }
        prepared_ = true;
        if (detail::loadTerminfo() == detail::Terminfo::Loaded) {
            detail::addTerminalKeys(decoder_);
        } else {
            decoder_.addBuiltinSequences(shiftedKeysFor(std::getenv("TERM"), nullptr));
        }
        detail::installRestoreHandlers();
    }

    int nextTerminalByte() {
        // An extended key gives two bytes, 0 and then its scan code, so the second is served here
        // without touching the modes.
        int byte = decoder_.next();
        if (byte >= 0) {
            return byte;
        }
        if (ended_) {
            return -1;
        }
        prepare();
        termios saved{};
        if (tcgetattr(STDIN_FILENO, &saved) != 0) {
            return nextPlainByte();
        }
        termios raw = saved;
        // Without ICANON a key arrives before Enter is pressed. ISIG stays as it was, so Ctrl-C
        // can still raise SIGINT.
        raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IXON);
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        // Recorded before the change, so a signal arriving just after it finds the modes to
        // restore.
        detail::setRestoreModes(&saved, &raw);
        tcsetattr(STDIN_FILENO, TCSANOW, &raw);
        // One read may bring just part of a key sequence, which yields no byte yet, hence the
        // loop.
        while ((byte = decoder_.next()) < 0 && !ended_) {
            readSome();
        }
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        detail::setRestoreModes(nullptr, nullptr);
        return byte;
    }

    void readSome() {
        if (!detail::readIntoDecoder(decoder_)) {
            ended_ = true;
        }
    }

    KeyDecoder decoder_;
    bool prepared_ = false;
    bool ended_ = false;
};

} // namespace

KeySource& streamKeySource() {
    static StreamKeySource source;
    return source;
}

} // namespace platform
