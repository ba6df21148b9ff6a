// The workbench's keyboard: the image shown before each wait, the terminal's bytes read
// with poll/read and decoded into DOS key bytes, resizes handled while waiting. When the
// terminal goes away the terminal is given back and the program ends with status 1.
#include "platform/terminal.h"
#include "terminal_internal.h"

#include <cerrno>
#include <cstdlib>
#include <poll.h>
#include <unistd.h>

namespace platform::detail {
namespace {

class TerminalKeySource final : public KeySource {
  public:
    int nextByte() override {
        int byte = decoder_.next();
        if (byte >= 0) {
            return byte;
        }
        if (!prepared_) {
            prepared_ = true;
            addTerminfoKeys(decoder_);
            decoder_.addBuiltinSequences();
        }
        presentImage();
        while ((byte = decoder_.next()) < 0) {
            readSome();
        }
        return byte;
    }

  private:
    void readSome() {
        if (redrawPending != 0) {
            presentImage();
        }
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
};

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
    static TerminalKeySource source;
    return source;
}

} // namespace platform::detail
