#include "solver/language_model.h"

#include "solver/model/model_data.h"

#include <cstring>

namespace solver {

namespace {

std::uint32_t hashLetters(const std::uint8_t* letters, int length) {
    std::uint32_t hash = LanguageModel::wordHashStart();
    for (int i = 0; i < length; ++i) {
        hash = LanguageModel::nextWordHash(hash, letters[i]);
    }
    return hash;
}

// A name's slot holds its hash above nameSlotIndexBits and its index + 1 below them, 0 for
// an empty slot, so that a look-up reads a listed name only when the hashes agree.
constexpr int nameSlotIndexBits = 32;
constexpr std::uint64_t nameSlotIndexMask = (1ull << nameSlotIndexBits) - 1;

// The slots of an open-addressing table of entries: a power of two, so that a hash is
// masked to a slot, and at most half of them full, so that a look-up of a missing entry
// meets an empty slot soon.
std::size_t slotCount(std::size_t entries) {
    std::size_t size = 1;
    while (size < entries * 2) {
        size <<= 1;
    }
    return size;
}

std::vector<std::uint64_t> buildSlots(const char* const* names, int count) {
    const std::size_t size = slotCount(static_cast<std::size_t>(count));
    std::vector<std::uint64_t> slots(size, 0);
    std::uint8_t letters[64];
    for (int index = 0; index < count; ++index) {
        const int length = static_cast<int>(std::strlen(names[index]));
        if (length > 64) {
            continue;
        }
        for (int i = 0; i < length; ++i) {
            letters[i] = static_cast<std::uint8_t>(names[index][i] - 'a');
        }
        const std::uint32_t hash = hashLetters(letters, length);
        std::size_t slot = hash & (size - 1);
        while (slots[slot] != 0) {
            slot = (slot + 1) & (size - 1);
        }
        slots[slot] = (static_cast<std::uint64_t>(hash) << nameSlotIndexBits) |
                      static_cast<std::uint32_t>(index + 1);
    }
    return slots;
}

std::uint64_t pairKey(int first, int second) {
    return static_cast<std::uint64_t>(first) * model::pairKeyBase +
           static_cast<std::uint64_t>(second);
}

std::size_t hashPair(std::uint64_t key) {
    const std::uint64_t mixed = key * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(mixed ^ (mixed >> 29));
}

// A pair's slot holds its key + 1 above pairSlotBonusBits and its bonus below them, 0 for
// an empty slot, so that a look-up reads the one slot it lands on and not two tables more.
constexpr int pairSlotBonusBits = 16;
constexpr std::uint64_t pairSlotBonusMask = (1ull << pairSlotBonusBits) - 1;
// Both word indexes of a key are below pairKeyBase, so a key + 1 fits above the bonus.
static_assert(model::pairKeyBase <= (1ull << 23), "a pair's key must leave room for its bonus");

std::vector<std::uint64_t> buildPairSlots(const unsigned long long* keys, const short* bonuses,
                                          int count) {
    const std::size_t size = slotCount(static_cast<std::size_t>(count));
    std::vector<std::uint64_t> slots(size, 0);
    for (int index = 0; index < count; ++index) {
        std::size_t slot = hashPair(keys[index]) & (size - 1);
        while (slots[slot] != 0) {
            slot = (slot + 1) & (size - 1);
        }
        const auto bonus = static_cast<std::uint16_t>(bonuses[index]);
        slots[slot] = ((keys[index] + 1) << pairSlotBonusBits) | bonus;
    }
    return slots;
}

// The bonus of the pair with this key, found through its slots, or false when it is not
// listed.
bool findPair(const std::vector<std::uint64_t>& slots, std::uint64_t key, int& bonus) {
    const std::size_t mask = slots.size() - 1;
    const std::uint64_t wanted = key + 1;
    for (std::size_t slot = hashPair(key) & mask; slots[slot] != 0; slot = (slot + 1) & mask) {
        if (slots[slot] >> pairSlotBonusBits == wanted) {
            bonus = static_cast<std::int16_t>(slots[slot] & pairSlotBonusMask);
            return true;
        }
    }
    return false;
}

std::size_t prefixSlot(std::uint64_t hash, std::size_t mask) {
    return static_cast<std::size_t>(hash ^ (hash >> 29)) & mask;
}

// The listed words as lower-case text, each ended by a zero, from their letter symbols.
std::string spellWords() {
    std::string text(static_cast<std::size_t>(model::wordLetterCount), '\0');
    for (int i = 0; i < model::wordLetterCount; ++i) {
        const unsigned char symbol = model::wordLetters[i];
        text[static_cast<std::size_t>(i)] =
            symbol < ::model::alphabetSize ? static_cast<char>('a' + symbol) : '\0';
    }
    return text;
}

// Where each word of text begins: the words follow one another, each ended by a zero.
std::vector<const char*> wordStarts(const std::string& text) {
    std::vector<const char*> starts;
    starts.reserve(static_cast<std::size_t>(model::wordCount));
    for (std::size_t at = 0; at < text.size(); at += std::strlen(text.data() + at) + 1) {
        starts.push_back(text.data() + at);
    }
    return starts;
}

// The letters of a word of up to shortLetters letters, or of a prefix of up to
// shortPrefixLetters, as one number, below shortCodes or shortPrefixCodes: each length has
// a block of its own.
constexpr int shortLetters = 3;
constexpr int shortCodes = 26 + 26 * 26 + 26 * 26 * 26;
constexpr int shortPrefixLetters = 4;
constexpr int shortPrefixCodes = shortCodes + 26 * 26 * 26 * 26;

// Puts a prefix's hash in its slot, unless the slots hold it already; whether it was new.
bool addPrefix(std::vector<std::uint64_t>& slots, std::uint64_t hash) {
    const std::size_t mask = slots.size() - 1;
    std::size_t slot = prefixSlot(hash, mask);
    while (slots[slot] != 0 && slots[slot] != hash) {
        slot = (slot + 1) & mask;
    }
    if (slots[slot] == hash) {
        return false;
    }
    slots[slot] = hash;
    return true;
}

// The same prefixes in twice as many slots.
std::vector<std::uint64_t> grown(const std::vector<std::uint64_t>& slots) {
    std::vector<std::uint64_t> larger(slots.size() * 2, 0);
    for (const std::uint64_t hash : slots) {
        if (hash != 0) {
            addPrefix(larger, hash);
        }
    }
    return larger;
}

// The prefix table's slots before it first doubles.
constexpr std::size_t firstPrefixSlots = 1 << 16;

// The prefixes longer than shortPrefixLetters (the shorter ones are found by their letters),
// in a table that doubles whenever it is more than half full, however long the word list.
std::vector<std::uint64_t> buildPrefixSlots(const std::vector<const char*>& words) {
    std::vector<std::uint64_t> slots(firstPrefixSlots, 0);
    std::size_t prefixes = 0;
    for (const char* word : words) {
        std::uint64_t hash = LanguageModel::prefixStart();
        for (const char* c = word; *c != '\0'; ++c) {
            hash = LanguageModel::nextPrefix(hash, static_cast<std::uint8_t>(*c - 'a'));
            if (c - word >= shortPrefixLetters && addPrefix(slots, hash) &&
                ++prefixes * 2 > slots.size()) {
                slots = grown(slots);
            }
        }
    }
    return slots;
}

int shortCode(const std::uint8_t* letters, int length) {
    int code = 0;
    int blockStart = 0;
    int blockSize = 1;
    for (int i = 0; i < length; ++i) {
        code = code * ::model::alphabetSize + letters[i];
        blockStart += blockSize;
        blockSize *= ::model::alphabetSize;
    }
    return blockStart - 1 + code;
}

// For every short code: the listed word it spells (the first, as the word slots find it),
// or notAWord.
std::vector<int> buildShortWords(const std::vector<const char*>& words) {
    std::vector<int> shortWords(shortCodes, notAWord);
    std::uint8_t letters[shortLetters];
    for (std::size_t index = 0; index < words.size(); ++index) {
        const int length = static_cast<int>(std::strlen(words[index]));
        if (length == 0 || length > shortLetters) {
            continue;
        }
        for (int i = 0; i < length; ++i) {
            letters[i] = static_cast<std::uint8_t>(words[index][i] - 'a');
        }
        int& slot = shortWords[static_cast<std::size_t>(shortCode(letters, length))];
        if (slot == notAWord) {
            slot = static_cast<int>(index);
        }
    }
    return shortWords;
}

// For every short code: whether some listed word starts with those letters.
std::vector<bool> buildShortPrefixes(const std::vector<const char*>& words) {
    std::vector<bool> shortPrefixes(shortPrefixCodes, false);
    std::uint8_t letters[shortPrefixLetters];
    for (const char* word : words) {
        for (int length = 1; length <= shortPrefixLetters && word[length - 1] != '\0'; ++length) {
            letters[length - 1] = static_cast<std::uint8_t>(word[length - 1] - 'a');
            shortPrefixes[static_cast<std::size_t>(shortCode(letters, length))] = true;
        }
    }
    return shortPrefixes;
}

// For every listed word: the largest bonus of a pair it begins, its backoff (any pair the
// model does not list) included; 0 for a word the pairs do not know.
std::vector<short> buildBestPairBonuses() {
    std::vector<short> best(static_cast<std::size_t>(model::wordCount), 0);
    for (std::size_t index = 0; index < best.size(); ++index) {
        if (model::wordBackoffs[index] != model::noBackoff) {
            best[index] = model::wordBackoffs[index];
        }
    }
    for (std::size_t pair = 0; pair < static_cast<std::size_t>(model::pairCount); ++pair) {
        short& first = best[static_cast<std::size_t>(model::pairKeys[pair] / model::pairKeyBase)];
        first = std::max(first, model::pairBonuses[pair]);
    }
    return best;
}

// The largest backoff of any word the pairs know (what a pair the model does not list
// adds), or 0 when every one is below 0: a word the pairs do not know adds 0.
int largestBackoff() {
    int best = 0;
    for (std::size_t index = 0; index < static_cast<std::size_t>(model::wordCount); ++index) {
        if (model::wordBackoffs[index] != model::noBackoff) {
            best = std::max(best, static_cast<int>(model::wordBackoffs[index]));
        }
    }
    return best;
}

// For every listed word: the largest bonus of a pair it ends, the largest backoff
// (any pair the model does not list) included.
std::vector<short> buildBestPairBonusesBefore(int backoff) {
    std::vector<short> best(static_cast<std::size_t>(model::wordCount),
                            static_cast<short>(backoff));
    for (std::size_t pair = 0; pair < static_cast<std::size_t>(model::pairCount); ++pair) {
        short& second = best[static_cast<std::size_t>(model::pairKeys[pair] % model::pairKeyBase)];
        second = std::max(second, model::pairBonuses[pair]);
    }
    return best;
}

int wordLetterIndex(int a, int b, int c, int d) {
    return ((a * 27 + b) * 27 + c) * 27 + d;
}

} // namespace

LanguageModel::LanguageModel()
    : wordText_(spellWords()), words_(wordStarts(wordText_)),
      wordSlots_(buildSlots(words_.data(), model::wordCount)),
      pieceSlots_(buildSlots(model::pieces, model::pieceCount)),
      pairSlots_(buildPairSlots(model::pairKeys, model::pairBonuses, model::pairCount)),
      prefixSlots_(buildPrefixSlots(words_)), bestPairBonus_(buildBestPairBonuses()),
      bestBackoff_(largestBackoff()),
      bestPairBonusBefore_(buildBestPairBonusesBefore(bestBackoff_)),
      shortWords_(buildShortWords(words_)), shortPrefixes_(buildShortPrefixes(words_)),
      inWord_(model::wordLetterCosts), running_(model::runningLetterCosts) {}

const LanguageModel& LanguageModel::get() {
    static const LanguageModel model;
    return model;
}

int LanguageModel::find(const std::vector<std::uint64_t>& slots, const char* const* names,
                        const std::uint8_t* letters, int length) const {
    return find(slots, names, hashLetters(letters, length), letters, length);
}

int LanguageModel::find(const std::vector<std::uint64_t>& slots, const char* const* names,
                        std::uint32_t hash, const std::uint8_t* letters, int length) const {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t slot = hash & mask; slots[slot] != 0; slot = (slot + 1) & mask) {
        if (slots[slot] >> nameSlotIndexBits != hash) {
            continue;
        }
        const auto index = static_cast<std::uint32_t>(slots[slot] & nameSlotIndexMask) - 1;
        const char* name = names[index];
        int i = 0;
        while (i < length && name[i] == static_cast<char>('a' + letters[i])) {
            ++i;
        }
        if (i == length && name[i] == '\0') {
            return static_cast<int>(index);
        }
    }
    return notAWord;
}

bool LanguageModel::isPrefix(std::uint64_t hash, const std::uint8_t* letters, int length) const {
    if (length <= shortPrefixLetters) {
        return shortPrefixes_[static_cast<std::size_t>(shortCode(letters, length))];
    }
    const std::size_t mask = prefixSlots_.size() - 1;
    for (std::size_t slot = prefixSlot(hash, mask); prefixSlots_[slot] != 0;
         slot = (slot + 1) & mask) {
        if (prefixSlots_[slot] == hash) {
            return true;
        }
    }
    return false;
}

int LanguageModel::listSize() const {
    return model::wordCount;
}

const char* LanguageModel::listWord(int index) const {
    return words_[static_cast<std::size_t>(index)];
}

int LanguageModel::wordIndex(const std::uint8_t* letters, int length) const {
    return wordIndex(hashLetters(letters, length), letters, length);
}

int LanguageModel::listCost(int index) const {
    return model::wordCosts[index];
}

int LanguageModel::wordCost(const std::uint8_t* letters, int length) const {
    const int index = wordIndex(letters, length);
    return index == notAWord ? notAWord : model::wordCosts[index];
}

int LanguageModel::wordCost(std::uint32_t hash, const std::uint8_t* letters, int length) const {
    const int index = wordIndex(hash, letters, length);
    return index == notAWord ? notAWord : model::wordCosts[index];
}

int LanguageModel::wordIndex(std::uint32_t hash, const std::uint8_t* letters, int length) const {
    if (length > 0 && length <= shortLetters) {
        return shortWords_[static_cast<std::size_t>(shortCode(letters, length))];
    }
    return find(wordSlots_, words_.data(), hash, letters, length);
}

int LanguageModel::pairBonus(int first, int second) const {
    if (first == notAWord || model::wordBackoffs[first] == model::noBackoff) {
        return 0;
    }
    if (second == notAWord) {
        return model::wordBackoffs[first];
    }
    int bonus = 0;
    return findPair(pairSlots_, pairKey(first, second), bonus) ? bonus : model::wordBackoffs[first];
}

int LanguageModel::pieceCost(const std::uint8_t* letters, int length) const {
    const int index = find(pieceSlots_, model::pieces, letters, length);
    return index == notAWord ? notAWord : model::pieceCosts[index];
}

int LanguageModel::spelledCost(const std::uint8_t* letters, int length) const {
    int a = boundarySymbol;
    int b = boundarySymbol;
    int c = boundarySymbol;
    int cost = 0;
    for (int i = 0; i < length; ++i) {
        cost += inWord_[wordLetterIndex(a, b, c, letters[i])];
        a = b;
        b = c;
        c = letters[i];
    }
    return cost + inWord_[wordLetterIndex(a, b, c, boundarySymbol)];
}

} // namespace solver
