// Keyboard input as DOS console input without echo: one byte per read, a key with an
// extended code giving 0 and then its PC scan code. Where the bytes come from is a KeySource:
// the terminal, standard input, or a test's script.
#pragma once

namespace platform {

class KeySource {
  public:
    virtual ~KeySource() = default;
    // The next byte of keyboard input (0..255), or -1 when input has ended for good.
    virtual int nextByte() = 0;
};

void setKeySource(KeySource* source);
KeySource* keySource();

// One byte from the current source; -1 when there is no source or its input has ended.
int readConsoleByte();

} // namespace platform
