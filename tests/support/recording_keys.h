// The one recording keyboard of the component tests: it passes a script's keys on and notes
// the whole display (cells, cursor and its shape) as it stood each time a key was asked for.
#pragma once

#include "platform/keyboard.h"
#include "platform/video.h"
#include "tests/support/scripted_keys.h"

#include <cstddef>
#include <string>
#include <vector>

namespace testing_support {

// The display as it stood when one key was asked for.
struct Snapshot {
    platform::VideoState video;

    // The characters of row, columns from..to inclusive.
    std::string row(int r, int from = 0, int to = 79) const;
    // The row's characters from..to with trailing blanks removed.
    std::string trimmed(int r, int from = 0, int to = 79) const;
    int attr(int r, int column) const;
    // Some row holds text.
    bool shows(const std::string& text) const;
    // The main screen's letter under cipher letter c in the key row (row 2), and the cipher
    // letter under plain letter p in the inverse-key row (row 4).
    char keyLetter(char cipher) const;
    char inverseLetter(char plain) const;
};

class RecordingKeys : public platform::KeySource {
  public:
    // Each character of keys is one byte of keyboard input.
    explicit RecordingKeys(const std::string& keys);
    // The keys of a script built with its type/extended/byte calls.
    explicit RecordingKeys(ScriptedKeys& script);
    ~RecordingKeys() override;
    RecordingKeys(const RecordingKeys&) = delete;
    RecordingKeys& operator=(const RecordingKeys&) = delete;

    int nextByte() override;
    std::size_t remaining() const;
    const std::vector<Snapshot>& seen() const { return seen_; }

  private:
    // The source before this one, noted before own_ puts itself in place.
    platform::KeySource* previous_;
    ScriptedKeys own_;
    ScriptedKeys& script_;
    std::vector<Snapshot> seen_;
};

} // namespace testing_support
