#include "dictionary/adder/word_set.h"

#include <cstring>

namespace adder {

namespace {

constexpr std::size_t firstSlots = 64;

// A hash of the word's bytes, eight at a time.
std::uint64_t hashOf(std::string_view word) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ word.size();
    std::size_t i = 0;
    for (; i + 8 <= word.size(); i += 8) {
        std::uint64_t chunk = 0;
        std::memcpy(&chunk, word.data() + i, 8);
        h = (h ^ chunk) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    }
    std::uint64_t rest = 0;
    std::memcpy(&rest, word.data() + i, word.size() - i);
    h = (h ^ rest) * 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 29);
}

} // namespace

void WordSet::clear() {
    count_ = 0;
    mask_ = 0;
    slots_.clear();
}

// The slot that holds word, or the empty slot where it would go.
std::size_t WordSet::slotOf(std::string_view word) const {
    std::size_t slot = static_cast<std::size_t>(hashOf(word)) & mask_;
    for (;;) {
        const char* at = slots_.data() + slot * length_;
        if (*at == '\0' || std::memcmp(at, word.data(), length_) == 0) {
            return slot;
        }
        slot = (slot + 1) & mask_;
    }
}

void WordSet::grow() {
    const std::size_t slots = slots_.empty() ? firstSlots : (mask_ + 1) * 2;
    std::vector<char> old;
    old.swap(slots_);
    slots_.assign(slots * length_, '\0');
    mask_ = slots - 1;
    for (std::size_t at = 0; at < old.size(); at += length_) {
        if (old[at] != '\0') {
            const std::string_view word(old.data() + at, length_);
            std::memcpy(slots_.data() + slotOf(word) * length_, word.data(), length_);
        }
    }
}

void WordSet::insert(std::string_view word) {
    if (word.size() != length_ || word.empty() || word[0] == '\0') {
        return;
    }
    // At most half the slots are used, so every probe ends soon at an empty one.
    if ((count_ + 1) * 2 > mask_ + 1 || slots_.empty()) {
        grow();
    }
    char* at = slots_.data() + slotOf(word) * length_;
    if (*at == '\0') {
        std::memcpy(at, word.data(), length_);
        ++count_;
    }
}

bool WordSet::contains(std::string_view word) const {
    if (word.size() != length_ || slots_.empty()) {
        return false;
    }
    return *(slots_.data() + slotOf(word) * length_) != '\0';
}

} // namespace adder
