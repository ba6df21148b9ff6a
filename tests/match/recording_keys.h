// A keyboard script for the Match tests that notes what the screen shows each time a key is
// read: the key row, the inverse-key row, the first decipherment row and the command line.
#pragma once

#include "platform/keyboard.h"
#include "tests/support/screen_probe.h"
#include "tests/support/scripted_keys.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace match_testing {

struct Seen {
    std::string keyRow;     // row 2, columns 18..69
    std::string inverseRow; // row 4, columns 18..69
    std::string plainRow;   // row 7, columns 1..78
    std::string commandRow; // row 23, columns 1..78
    int statusAttribute;    // the attribute at (23, 19)
};

class RecordingKeys : public platform::KeySource {
  public:
    explicit RecordingKeys(const std::string& keys)
        : keys_(keys), previous_(platform::keySource()) {
        platform::setKeySource(this);
    }
    ~RecordingKeys() override { platform::setKeySource(previous_); }
    RecordingKeys(const RecordingKeys&) = delete;
    RecordingKeys& operator=(const RecordingKeys&) = delete;

    int nextByte() override {
        using testing_support::rowText;
        seen_.push_back({rowText(2, 18, 69), rowText(4, 18, 69), rowText(7, 1, 78),
                         rowText(23, 1, 78), testing_support::attrAt(23, 19)});
        if (next_ >= keys_.size()) {
            ADD_FAILURE() << "the keyboard script ran dry: the code waited for one more key";
            throw testing_support::ScriptRanDry{};
        }
        return static_cast<unsigned char>(keys_[next_++]);
    }
    std::size_t remaining() const { return keys_.size() - next_; }
    const std::vector<Seen>& seen() const { return seen_; }

  private:
    std::string keys_;
    std::size_t next_ = 0;
    std::vector<Seen> seen_;
    platform::KeySource* previous_;
};

// The letter shown under cipher letter c in a recorded key row.
inline char keyLetter(const Seen& seen, char cipher) {
    return seen.keyRow[static_cast<std::size_t>(2 * (cipher - 'A'))];
}

// The cipher letter shown under plaintext letter p in a recorded inverse-key row.
inline char inverseLetter(const Seen& seen, char plain) {
    return seen.inverseRow[static_cast<std::size_t>(2 * (plain - 'a'))];
}

} // namespace match_testing
