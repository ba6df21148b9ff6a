/*
 * Finds the keyed alphabets a key fits and works out which blanks they can fill. KeyedCache
 * remembers the fits of the last key asked about, and filledKey and lettersFilled take those fits
 * to build or count the additions.
 */
#include "keywright/tui/keyed_key.h"

namespace tui {

// The reference is to the cache's own list, so a call with a different key changes what earlier
// callers still hold.
const std::vector<solver::KeyedFit>& KeyedCache::fitsOf(const Key& key) const {
    if (!key_ || *key_ != key) {
        const solver::PlainKey plain = plainKeyOf(key);
        // A key with too few letters fits nothing: no need to wait for the list.
        fits_ = solver::mayFitKeyed(plain)
                    ? solver::keyedFits(plain, solver::KeywordList::builtIn(), std::nullopt, false)
                    : std::vector<solver::KeyedFit>{};
        key_ = key;
    }
    return fits_;
}

// The result is dropped: the call is made only to get the shared list built early.
KeywordListAhead::KeywordListAhead() : build_([] { solver::KeywordList::builtIn(); }) {}

solver::PlainKey plainKeyOf(const Key& key) {
    solver::PlainKey plain{};
    for (std::size_t c = 0; c < key.size(); ++c) {
        plain[c] = key[c] == noLetter ? '\0' : key[c];
    }
    return plain;
}

Key filledKey(const Key& key, const std::vector<solver::KeyedFit>& fits) {
    Key filled = key;
    if (fits.empty()) {
        return filled;
    }
    for (std::size_t c = 0; c < key.size(); ++c) {
        const char letter = fits.front().key[c];
        // Fits giving h and h for a blank fill it; h and k leave it blank.
        bool agreed = letter != 0 && key[c] == noLetter;
        for (const solver::KeyedFit& fit : fits) {
            agreed = agreed && fit.key[c] == letter;
        }
        // Looks in filled rather than key, so a letter added earlier in this loop is not given out
        // twice.
        if (agreed && !model::plainLetterInUse(filled, letter)) {
            filled[c] = letter;
        }
    }
    return filled;
}

int lettersFilled(const Key& key, const std::vector<solver::KeyedFit>& fits) {
    const Key filled = filledKey(key, fits);
    int added = 0;
    for (std::size_t c = 0; c < key.size(); ++c) {
        added += filled[c] != key[c] ? 1 : 0;
    }
    return added;
}

std::string fitName(const solver::KeyedFit& fit) {
    return std::string(solver::keyedKindName(fit.kind)) + " " +
           (fit.words.empty() ? fit.keyword : fit.words.front());
}

} // namespace tui
