/*
 * Turns one cipher word into partial keys. seedAssignments picks the word with the most repeated
 * letters, then walks the model's word list in its own order and keeps the assignment of each
 * candidate that fits accepts, up to mostSeedWords. When every word is a piece or shorter than
 * shortestSeedWord, the result is empty.
 */
#include "solver/seed_words.h"

#include "model/letters.h"

#include <cstring>

namespace solver {

namespace {

// Counts the occurrences after each letter's first: the pattern ABCA gives 1, AAA gives 2.
int repeatedLetters(const std::vector<std::uint8_t>& letters) {
    std::array<int, model::alphabetSize> seen{};
    int repeats = 0;
    for (const std::uint8_t letter : letters) {
        if (seen[letter]++ > 0) {
            ++repeats;
        }
    }
    return repeats;
}

// The plain letters of candidate for the cipher word under the fixed letters, or false when
// it does not fit: another pattern, a clash with a fixed letter, or a plain letter that a
// fixed cipher letter holds.
bool fits(const std::vector<std::uint8_t>& cipher, const char* candidate,
          const std::array<int, model::alphabetSize>& fixed,
          std::array<int, model::alphabetSize>& assignment) {
    assignment.fill(-1);
    std::array<int, model::alphabetSize> cipherOfPlain;
    cipherOfPlain.fill(-1);
    for (std::size_t c = 0; c < model::alphabetSize; ++c) {
        if (fixed[c] >= 0) {
            cipherOfPlain[static_cast<std::size_t>(fixed[c])] = static_cast<int>(c);
        }
    }
    for (std::size_t i = 0; i < cipher.size(); ++i) {
        const int plain = candidate[i] - 'a';
        const std::size_t c = cipher[i];
        if (fixed[c] >= 0 && fixed[c] != plain) {
            return false;
        }
        const int holder = cipherOfPlain[static_cast<std::size_t>(plain)];
        if (holder >= 0 && holder != static_cast<int>(c)) {
            return false;
        }
        // With nothing fixed, cipher ABCA takes "that" but not "than", whose n would give A a
        // second plain letter; "noon" has failed above, as B holds o when C asks for it.
        if (assignment[c] >= 0 && assignment[c] != plain) {
            return false;
        }
        assignment[c] = plain;
        cipherOfPlain[static_cast<std::size_t>(plain)] = static_cast<int>(c);
    }
    return true;
}

} // namespace

std::vector<std::array<int, model::alphabetSize>>
seedAssignments(const LanguageModel& model, const CipherLayout& layout,
                const std::array<int, model::alphabetSize>& fixed) {
    const CipherWord* chosen = nullptr;
    int chosenRank = -1;
    for (const CipherWord& word : layout.words) {
        const int length = static_cast<int>(word.letters.size());
        if (word.piece || length < shortestSeedWord) {
            continue;
        }
        // Repeats outweigh length while words stay under 100 letters: 2 repeats in 6 letters rank
        // 206, none in 12 letters rank 12. On a tie the earlier word stays.
        const int rank = repeatedLetters(word.letters) * 100 + length;
        if (rank > chosenRank) {
            chosen = &word;
            chosenRank = rank;
        }
    }
    std::vector<std::array<int, model::alphabetSize>> seeds;
    if (chosen == nullptr) {
        return seeds;
    }
    std::array<int, model::alphabetSize> assignment;
    for (int index = 0; index < model.listSize() && seeds.size() < mostSeedWords; ++index) {
        const char* candidate = model.listWord(index);
        // The length test must come first, because fits reads one candidate letter per cipher
        // letter without looking for the end.
        if (std::strlen(candidate) == chosen->letters.size() &&
            fits(chosen->letters, candidate, fixed, assignment)) {
            seeds.push_back(assignment);
        }
    }
    return seeds;
}

} // namespace solver
