/*
 * Slides a guessed word along the letters of the text and gathers the distinct sets of
 * cipher-to-plain pairs that agree with the key. cribPlaces reduces the text to its letters with
 * lettersOf and tests each start with fitAt; withCrib then merges a place's pairs into a key.
 * Matching counts letters only, while each letter keeps its byte offset, so an undivided match may
 * run across spaces and punctuation.
 */
#include "solver/crib.h"

#include "model/letters.h"
#include "solver/letters.h"

#include <algorithm>

namespace solver {

namespace {

// The run of letters from each letter of the text: its start and the bytes of each letter.
struct Letter {
    std::size_t at = 0;
    int cipher = 0;
    bool startsWord = false;
    bool endsWord = false;
};

std::vector<Letter> lettersOf(std::string_view text) {
    std::vector<Letter> letters;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int cipher = letterIndex(text[i]);
        if (cipher < 0) {
            continue;
        }
        const bool starts = i == 0 || letterIndex(text[i - 1]) < 0;
        const bool ends = i + 1 == text.size() || letterIndex(text[i + 1]) < 0;
        letters.push_back({i, cipher, starts, ends});
    }
    return letters;
}

// The pairs the word gives the cipher letters from first on, or false where it does not fit.
bool fitAt(const std::vector<Letter>& letters, std::size_t first, const std::vector<int>& plain,
           const std::array<char, model::alphabetSize>& key,
           std::array<char, model::alphabetSize>& pairs) {
    pairs.fill(0);
    // The key turned round, plain letter to cipher letter, so that a plain letter already held by
    // another cipher letter is refused.
    std::array<int, model::alphabetSize> cipherOf;
    cipherOf.fill(-1);
    for (std::size_t c = 0; c < model::alphabetSize; ++c) {
        if (key[c] != 0) {
            cipherOf[static_cast<std::size_t>(key[c] - 'a')] = static_cast<int>(c);
        }
    }
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const auto c = static_cast<std::size_t>(letters[first + i].cipher);
        const auto p = static_cast<std::size_t>(plain[i]);
        const char letter = static_cast<char>('a' + plain[i]);
        // One cipher letter can't stand for two plain letters: XYX against "the" fails at the
        // third letter, where X already has t.
        if ((key[c] != 0 && key[c] != letter) || (pairs[c] != 0 && pairs[c] != letter)) {
            return false;
        }
        // The converse: XYZ against "eve" fails at Z, because e already belongs to X.
        if (cipherOf[p] >= 0 && cipherOf[p] != static_cast<int>(c)) {
            return false;
        }
        // Pairs the key already had are recorded too. After a failure pairs stays partly filled,
        // so the caller must drop it.
        pairs[c] = letter;
        cipherOf[p] = static_cast<int>(c);
    }
    return true;
}

} // namespace

std::vector<CribPlace> cribPlaces(std::string_view text, std::string_view word,
                                  const std::array<char, model::alphabetSize>& key,
                                  bool undivided) {
    std::vector<int> plain;
    for (const char c : word) {
        if (letterIndex(c) < 0) {
            return {};
        }
        plain.push_back(letterIndex(c));
    }
    std::vector<CribPlace> places;
    const std::vector<Letter> letters = lettersOf(text);
    // An empty word has to stop here: last would wrap below zero at the first start.
    if (plain.empty() || plain.size() > letters.size()) {
        return places;
    }
    for (std::size_t first = 0; first + plain.size() <= letters.size(); ++first) {
        const std::size_t last = first + plain.size() - 1;
        // The offsets must differ by exactly the word's length less one: without that test, "to
        // be" would pass for a four-letter word.
        if (!undivided) {
            // A whole word: its letters in one run, starting and ending a word.
            if (!letters[first].startsWord || !letters[last].endsWord ||
                letters[last].at - letters[first].at != plain.size() - 1) {
                continue;
            }
        }
        CribPlace place;
        if (!fitAt(letters, first, plain, key, place.pairs)) {
            continue;
        }
        place.offset = letters[first].at;
        // Counted in bytes, so four letters read across one space span 5.
        place.length = letters[last].at - letters[first].at + 1;
        // A cipher word that recurs gives the same pairs again and adds no new place.
        const bool known = std::any_of(places.begin(), places.end(),
                                       [&](const CribPlace& p) { return p.pairs == place.pairs; });
        if (!known) {
            places.push_back(place);
        }
    }
    return places;
}

std::array<char, model::alphabetSize> withCrib(std::array<char, model::alphabetSize> key,
                                               const CribPlace& place) {
    for (std::size_t c = 0; c < key.size(); ++c) {
        if (place.pairs[c] != 0) {
            key[c] = place.pairs[c];
        }
    }
    return key;
}

} // namespace solver
