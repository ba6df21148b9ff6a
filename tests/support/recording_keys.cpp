/*
 * Sits between the code under test and a key script: each request for a byte first copies the
 * whole display, then takes the byte from the script. A test can therefore check every screen
 * after the run, decoding each copy from its character and attribute pairs. The recorder takes
 * over as key source when built and hands back when destroyed, so nested sources must end in
 * reverse order.
 */
#include "tests/support/recording_keys.h"

namespace testing_support {

std::string Snapshot::row(int r, int from, int to) const {
    std::string text;
    for (int c = from; c <= to; ++c) {
        text.push_back(static_cast<char>(video.memory[(r * platform::screenColumns + c) * 2]));
    }
    return text;
}

std::string Snapshot::trimmed(int r, int from, int to) const {
    std::string text = row(r, from, to);
    // In an all-blank row the search gives npos, and npos + 1 wraps to 0, so the whole text is
    // erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

int Snapshot::attr(int r, int column) const {
    return video.memory[(r * platform::screenColumns + column) * 2 + 1];
}

bool Snapshot::shows(const std::string& text) const {
    for (int r = 0; r < platform::screenRows; ++r) {
        if (row(r).find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

char Snapshot::keyLetter(char cipher) const {
    return row(2)[static_cast<std::size_t>(18 + 2 * (cipher - 'A'))];
}

char Snapshot::inverseLetter(char plain) const {
    return row(4)[static_cast<std::size_t>(18 + 2 * (plain - 'a'))];
}

RecordingKeys::RecordingKeys(const std::string& keys)
    : previous_(platform::keySource()), script_(own_) {
    own_.type(keys);
    platform::setKeySource(this);
}

RecordingKeys::RecordingKeys(ScriptedKeys& script)
    : previous_(platform::keySource()), script_(script) {
    platform::setKeySource(this);
}

RecordingKeys::~RecordingKeys() {
    platform::setKeySource(previous_);
}

int RecordingKeys::nextByte() {
    seen_.push_back(Snapshot{platform::video()});
    return script_.nextByte();
}

std::size_t RecordingKeys::remaining() const {
    return script_.remaining();
}

} // namespace testing_support
