// The keyed alphabet the workbench's key fits so far (K1 to K3; K4's search is too slow to
// follow typing), worked out again only when the key has changed, and what it fills in.
#pragma once

#include "keywright/tui/key_edits.h"
#include "solver/keyed_alphabet.h"

#include <optional>
#include <thread>
#include <vector>

namespace tui {

class KeyedCache {
  public:
    // The fits of key, best first; none when it fits no keyed alphabet.
    const std::vector<solver::KeyedFit>& fitsOf(const Key& key) const;

  private:
    mutable std::optional<Key> key_;
    mutable std::vector<solver::KeyedFit> fits_;
};

// The keyword list of the fits built on a thread of its own from construction on, so that the
// key that first needs it finds it ready (or waits only for the rest of the build) instead of
// building it on the key path; the thread is joined on destruction.
class KeywordListAhead {
  public:
    KeywordListAhead();

  private:
    std::jthread build_;
};

// The solver's form of the key: 0 for a letter not known.
solver::PlainKey plainKeyOf(const Key& key);

// The key with every letter that all the fits agree on and the key lacks; the key itself
// when there are no fits.
Key filledKey(const Key& key, const std::vector<solver::KeyedFit>& fits);
// How many letters filledKey adds.
int lettersFilled(const Key& key, const std::vector<solver::KeyedFit>& fits);

// The fit's name as a solver writes it: "K2 SUBSTITUTION", or its keyword part.
std::string fitName(const solver::KeyedFit& fit);

} // namespace tui
