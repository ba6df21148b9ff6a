/*
 * Queues key bytes and hands them out one by one, acting as the key source from construction until
 * destruction, when the earlier source returns.
 */
#include "tests/support/scripted_keys.h"

#include <gtest/gtest.h>

namespace testing_support {

ScriptedKeys::ScriptedKeys() : previous_(platform::keySource()) {
    platform::setKeySource(this);
}

ScriptedKeys::~ScriptedKeys() {
    platform::setKeySource(previous_);
}

ScriptedKeys& ScriptedKeys::type(const std::string& text) {
    for (const char c : text) {
        bytes_.push_back(static_cast<unsigned char>(c));
    }
    return *this;
}

ScriptedKeys& ScriptedKeys::extended(int scanCode) {
    bytes_.push_back(0);
    bytes_.push_back(scanCode);
    return *this;
}

ScriptedKeys& ScriptedKeys::byte(int value) {
    bytes_.push_back(value);
    return *this;
}

int ScriptedKeys::nextByte() {
    if (next_ >= bytes_.size()) {
        ADD_FAILURE() << "the keyboard script ran dry: the code waited for one more key";
        // ADD_FAILURE only records the failure; the throw is what gets out of code still waiting
        // for a key.
        throw ScriptRanDry{};
    }
    return bytes_[next_++];
}

} // namespace testing_support
