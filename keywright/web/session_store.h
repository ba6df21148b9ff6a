// Where the server keeps the key of each puzzle between runs: the same kept sessions as the
// terminal workbench's, so a puzzle begun in one face goes on in the other. The store is
// reached through this small interface, so the puzzles do not depend on how it is kept.
#pragma once

#include "model/key.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace web {

struct KeptKey {
    model::KeyTable key = model::emptyKey();
    std::size_t cursor = 0; // the letter index of the cursor

    bool operator==(const KeptKey&) const = default;
};

enum class KeptRead {
    Found,   // kept holds the stored key
    None,    // nothing is kept for the text
    Damaged, // what is kept cannot be trusted: kept is untouched
};

class SessionStore {
  public:
    virtual ~SessionStore() = default;
    // The key kept for the text of these bytes.
    virtual KeptRead read(std::string_view text, KeptKey& kept) = 0;
    // Keeps the key for the text; false with the reason in error when it could not be kept.
    virtual bool write(std::string_view text, const KeptKey& kept, std::string& error) = 0;
    // What a person is told about where the keys are kept (or that they are not).
    virtual std::string describe() const = 0;
};

} // namespace web
