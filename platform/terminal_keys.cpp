// The workbench's keyboard: the image shown before each wait, the terminal's bytes read
// with poll/read and decoded into DOS key bytes, resizes handled while waiting. While the
// terminal is too small for the image, the keys typed are dropped: no prompt and no command
// sees them. When the terminal goes away the terminal is given back and the program ends
// with status 1.
#include "platform/terminal.h"
#include "platform/terminal_internal.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace platform::detail {
namespace {

class TerminalKeySource final : public KeySource {
  public:
    int nextByte() override {
        prepare();
        // The scan code of an extended key follows its 0 at once, whatever happens between.
        if (scanDue_) {
            scanDue_ = false;
            return queued();
        }
        bool presented = false;
        for (;;) {
            if (redrawPending != 0 || noticeShowing()) {
                presented = true;
                showImage();
            }
            if (noticeShowing()) {
                dropQueued();
                readSome();
                continue;
            }
            if (const int byte = queued(); byte >= 0) {
                scanDue_ = byte == 0;
                return byte;
            }
            if (!presented) {
                presented = true;
                showImage();
                continue;
            }
            readSome();
        }
    }

    KeyDecoder& decoder() {
        prepare();
        return decoder_;
    }

    void keepTypedAhead(const unsigned char* bytes, std::size_t count) {
        typedAhead_.insert(typedAhead_.end(), bytes, bytes + count);
    }

  private:
    void prepare() {
        if (!prepared_) {
            prepared_ = true;
            addTerminalKeys(decoder_);
        }
    }

    // Shows the image, or the notice while the terminal is too small; coming back from the
    // notice, what was typed meanwhile (a sequence half read included) is dropped.
    void showImage() {
        const bool wasTooSmall = noticeShowing();
        if (presentImage() && wasTooSmall) {
            pollfd input{STDIN_FILENO, POLLIN, 0};
            while (poll(&input, 1, 0) > 0 && readReadyBytes(decoder_)) {
            }
            decoder_.pause();
            dropQueued();
        }
    }

    int queued() {
        if (typedAheadTaken_ < typedAhead_.size()) {
            return typedAhead_[typedAheadTaken_++];
        }
        typedAheadTaken_ = 0;
        typedAhead_.clear();
        return decoder_.next();
    }

    void dropQueued() {
        typedAheadTaken_ = 0;
        typedAhead_.clear();
        while (decoder_.next() >= 0) {
        }
    }

    void readSome() {
        if (!readIntoDecoder(decoder_)) {
            terminalGone();
        }
    }

    [[noreturn]] static void terminalGone() {
        stopTerminal(false);
        std::exit(1);
    }

    KeyDecoder decoder_;
    bool prepared_ = false;
    bool scanDue_ = false;
    std::vector<unsigned char> typedAhead_;
    std::size_t typedAheadTaken_ = 0;
};

TerminalKeySource& theSource() {
    static TerminalKeySource source;
    return source;
}

} // namespace

bool readIntoDecoder(KeyDecoder& decoder) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    const int ready = poll(&input, 1, decoder.holding() ? escapePauseMs : -1);
    if (ready == 0) {
        decoder.pause();
        return true;
    }
    if (ready < 0) {
        if (errno == EINTR) {
            return true;
        }
        decoder.pause();
        return false;
    }
    return readReadyBytes(decoder);
}

bool readReadyBytes(KeyDecoder& decoder) {
    unsigned char bytes[64];
    const ssize_t got = read(STDIN_FILENO, bytes, sizeof bytes);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
        return true;
    }
    if (got <= 0) {
        decoder.pause();
        return false;
    }
    for (ssize_t i = 0; i < got; ++i) {
        decoder.feed(bytes[i]);
    }
    return true;
}

KeySource& terminalKeySource() {
    return theSource();
}

KeyDecoder& terminalKeyDecoder() {
    return theSource().decoder();
}

void keepTypedAhead(const unsigned char* bytes, std::size_t count) {
    theSource().keepTypedAhead(bytes, count);
}

} // namespace platform::detail
