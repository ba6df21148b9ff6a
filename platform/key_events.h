// The key events of a full-window face, read from the key decoder: its key bytes turned into
// keys (letters and other characters in the locale's encoding, control keys, cursor and
// function keys, mouse clicks). Pure: the caller feeds the decoder.
#pragma once

#include "platform/key_decoder.h"
#include "platform/key_event.h"

#include <cwchar>
#include <optional>

namespace platform {

// The sequences a full-window face reads beside a decoder's others: Shift-Tab, the keypad's
// Enter and the mouse reports.
void addFullWindowKeys(KeyDecoder& decoder);

class KeyEvents {
  public:
    explicit KeyEvents(KeyDecoder& decoder) : decoder_(decoder) {}

    // The next key the decoder has given, or none yet. Keys a full-window face has no use
    // for (Insert, the shifted function keys, a NUL) are skipped.
    std::optional<KeyEvent> next();

  private:
    std::optional<KeyEvent> extendedKey(int scan);
    std::optional<KeyEvent> characterKey(unsigned char byte);

    KeyDecoder& decoder_;
    std::mbstate_t shift_{};
};

} // namespace platform
