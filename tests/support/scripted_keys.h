// A keyboard script for component tests: the keys a test types, as DOS key bytes.
// A script that runs dry fails the test at once instead of waiting for a key.
#pragma once

#include "platform/keyboard.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace testing_support {

// Thrown when the code under test asks for a key the script does not have.
struct ScriptRanDry {};

// Scan codes of the extended keys, for scripts.
namespace scan {
constexpr int f1 = 59, f2 = 60, f3 = 61, f4 = 62, f5 = 63, f6 = 64, f7 = 65, f8 = 66, f9 = 67,
              f10 = 68;
constexpr int shiftF1 = 84, shiftF2 = 85, shiftF3 = 86, shiftF4 = 87, shiftF5 = 88;
constexpr int home = 71, up = 72, pageUp = 73, left = 75, right = 77, end = 79, down = 80,
              pageDown = 81, insert = 82, del = 83, f11 = 133, f12 = 134;
} // namespace scan

class ScriptedKeys : public platform::KeySource {
  public:
    ScriptedKeys();
    ~ScriptedKeys() override;
    ScriptedKeys(const ScriptedKeys&) = delete;
    ScriptedKeys& operator=(const ScriptedKeys&) = delete;

    // Ordinary keys: each character of text is one key.
    ScriptedKeys& type(const std::string& text);
    // A key with an extended code: 0, then the scan code.
    ScriptedKeys& extended(int scanCode);
    ScriptedKeys& byte(int value);

    int nextByte() override;
    std::size_t remaining() const { return bytes_.size() - next_; }

  private:
    std::vector<int> bytes_;
    std::size_t next_ = 0;
    platform::KeySource* previous_;
};

} // namespace testing_support
