// A set of words of one length in one flat table: each word's letters stored in a slot of
// its own, found by open addressing, so that a look-up reads one place of memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace adder {

class WordSet {
  public:
    // A set for words of exactly length letters (1 to 255 bytes, none of them zero).
    explicit WordSet(std::size_t length = 1) : length_(length) {}

    void clear();
    // Adds a word of the set's length (words of another length are ignored).
    void insert(std::string_view word);
    bool contains(std::string_view word) const;
    std::size_t size() const { return count_; }

  private:
    std::size_t slotOf(std::string_view word) const;
    void grow();

    std::size_t length_;
    std::size_t count_ = 0;
    std::size_t mask_ = 0;    // slots - 1, the number of slots a power of two
    std::vector<char> slots_; // slots of length_ bytes; a slot starting with 0 is empty
};

} // namespace adder
