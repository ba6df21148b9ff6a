// Keyed alphabets: the alphabets that club cryptograms are enciphered with, and whether a
// key, whole or partial, is one of them.
//
// A keyed alphabet is a keyword's letters without repeats, then the rest of the alphabet in
// order (SUBSTITUTION gives SUBTIONACDEFGHJKLMPQRVWXYZ). A key of a kind sets a plain
// alphabet against a cipher alphabet at a shift s: the plain alphabet's letter at place i
// is enciphered by the cipher alphabet's letter at place (i + s) mod 26.
// - K1: the plain alphabet is keyed, the cipher alphabet straight (A to Z).
// - K2: the plain alphabet is straight, the cipher alphabet keyed.
// - K3: both are the same keyed alphabet (shift 1 to 25).
// - K4: both are keyed, with two different keywords.
//
// Keys are as the solver gives them: for each cipher letter A..Z its lower-case plain
// letter, or 0 while it is open. A key fits a kind when some keyed alphabet at some shift
// agrees with every letter it has, and the alphabet's keyword part is at most
// longestKeywordPart letters with at least fewestTailLetters of the key's letters standing
// in order after it; a key that fits nothing claims nothing.
#pragma once

#include "model/letters.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace solver {

enum class KeyedKind { K1, K2, K3, K4 };

// The longest keyword part a claim accepts, and how many of the key's letters must stand
// in order after it: fewer could be in order by chance.
constexpr int longestKeywordPart = 14;
constexpr int fewestTailLetters = 8;
// An alphabet's place that the key leaves open.
constexpr char openPlace = '?';

using PlainKey = std::array<char, model::alphabetSize>;

// "K1" ... "K4", and back (either case); nullopt for anything else.
const char* keyedKindName(KeyedKind kind);
std::optional<KeyedKind> keyedKindNamed(std::string_view name);

// The keyed alphabet of keyword (its letters in either case; other characters are passed
// over), in upper case.
std::string keyedAlphabet(std::string_view keyword);
// The shortest beginning of an alphabet after which the rest is in order: the keyword part
// (SUBTION for the alphabet of SUBSTITUTION).
std::string keywordPart(std::string_view alphabet);

// The key that sets plainAlphabet against cipherAlphabet at shift (each 26 upper-case
// letters, every letter once).
PlainKey keyOfAlphabets(std::string_view plainAlphabet, std::string_view cipherAlphabet, int shift);
// The key of a kind: K1 and K2 use the keyword's alphabet against the straight one, K3 the
// keyword's alphabet on both sides, K4 keyword on the plain side and secondKeyword on the
// cipher side.
PlainKey keyedKey(KeyedKind kind, std::string_view keyword, int shift,
                  std::string_view secondKeyword = {});

// The keyed alphabets of a word list, for naming keywords.
class KeywordList {
  public:
    struct Entry {
        std::string alphabet;           // the keyed alphabet
        std::vector<std::string> words; // the words that give it, in list order
        // The place (0-25) of each letter A..Z in alphabet, and the length of its keyword
        // part: worked out once, for the searches that run through every entry.
        std::array<std::uint8_t, model::alphabetSize> placeOf{};
        std::size_t partLength = 0;
    };
    explicit KeywordList(const std::vector<std::string>& words);
    // Every word of the starter and the larger word lists, built into the program.
    static const KeywordList& builtIn();

    const std::vector<Entry>& entries() const { return entries_; }
    // The entries whose alphabet agrees with alphabet (26 letters or openPlace) wherever
    // it is not open.
    std::vector<const Entry*> agreeing(std::string_view alphabet) const;
    // The entry of exactly this alphabet, or null.
    const Entry* exactly(const std::string& alphabet) const;

  private:
    // An alphabet packed into two numbers, five bits a letter, for the index by alphabet.
    struct Packed {
        std::uint64_t high = 0;
        std::uint64_t low = 0;
        bool operator==(const Packed&) const = default;
    };
    struct PackedHash {
        std::size_t operator()(const Packed& packed) const;
    };
    KeywordList();
    void add(std::string_view word);
    // The packed alphabet; none for anything but the 26 letters, each once.
    static std::optional<Packed> packed(std::string_view alphabet);
    static Packed packedLetters(std::string_view alphabet); // every letter once, unchecked

    std::vector<Entry> entries_;
    std::unordered_map<Packed, std::size_t, PackedHash> byAlphabet_;
    // Tells this list from every other one built in the program, for the fits remembered.
    std::uint64_t serial_;

  public:
    std::uint64_t serial() const { return serial_; }
};

struct KeyedFit {
    KeyedKind kind = KeyedKind::K1;
    int shift = 0;
    // The keyed alphabet (the plain one for K4), openPlace where the key leaves it open.
    std::string alphabet;
    // K4 only: the cipher side's keyed alphabet.
    std::string cipherAlphabet;
    // The keyword part of alphabet (and of cipherAlphabet for K4).
    std::string keyword;
    std::string cipherKeyword;
    // The words of the list that give alphabet (for K4: give it and cipherAlphabet, as
    // "PLAIN/CIPHER"), at most mostNamedWords of them, list order.
    std::vector<std::string> words;
    // The key with every letter the alphabet fixes.
    PlainKey key{};
};

constexpr std::size_t mostNamedWords = 3;

// Every keyed alphabet the key fits (of the one kind when only is given): the best first
// (named by a word of the list, then the shortest keyword part). Several fits mean the
// key cannot tell them apart. K4 is looked for only where no other kind fits (or only
// says K4), and is claimed only where both keywords are words of the list.
// lookForK4 false leaves K4 out: its search through the list takes some milliseconds,
// too long to follow typing. The fits of the last key asked about on each thread are
// remembered, so that asking again about the same key (the solve's repair, then its
// keyword line) costs nothing.
std::vector<KeyedFit> keyedFits(const PlainKey& key, const KeywordList& list,
                                std::optional<KeyedKind> only = std::nullopt,
                                bool lookForK4 = true);

// Whether the key has letters enough for a fit: keyedFits finds none, on any list, for a
// key with fewer than fewestTailLetters, so that such a key needs no list at all.
bool mayFitKeyed(const PlainKey& key);

// The fits of K1 and K2 that the key has once one of its letters, or two, are left open
// (K3's alphabets are too many to tell so from chance): for a reading with a letter or two wrong.
// Each fit's key is the alphabet's, over the letters left open too; one fit per key.
std::vector<KeyedFit> nearKeyedFits(const PlainKey& key, const KeywordList& list);

} // namespace solver
