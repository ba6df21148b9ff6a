// The keyed alphabets' benchmark: texts of the quotation set (bench/quotations) enciphered
// under K1, K2 and K3 alphabets whose keywords are drawn from the word lists, and under
// random keys as controls.
//   - free: the whole quotations solved as keywright solve does; where fully solved, how
//     often the keyword part is read back whole, and named where it is a list word.
//   - random: random keys, masked to the letters of a text, and the readings of solved
//     random-key texts: how often a keyword is claimed.
//   - keyed: the first words of quotations, 25-39 letters, solved with --keyed.
//   - crib: the first words of quotations, 40-59 letters, solved with --crib of one of
//     their words of five letters or more.
//
//   keywright-keyed-bench [--mode free|random|keyed|crib]... [--texts N] [--jobs N]
//                         [--time-limit MS] [--seed N] [--failures] [FILE]
#include "keywright/solve/hinted_solve.h"
#include "solver/keyed_alphabet.h"
#include "solver/random.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using solver::KeyedKind;

// Cases are made and results printed in this order; since the keys come from one random sequence,
// reordering the kinds changes the keys drawn.
constexpr KeyedKind benchKinds[] = {KeyedKind::K1, KeyedKind::K2, KeyedKind::K3};

// The values used when the command line does not set them. texts counts per kind in the free,
// keyed and crib modes, so 40 asks for up to 120 cases there; the random mode solves 40 in all.
// seed feeds both the drawing of keys and the solver.
struct Settings {
    std::string file = KEYWRIGHT_SOURCE_DIR "/bench/quotations/quotations.tsv";
    int texts = 40;
    int jobs = 6;
    int timeLimitMs = 2000;
    std::uint64_t seed = 1;
    bool failures = false; // each text missed, on standard error
};

// Keeps the fifth column of the tab-separated rows whose second column is "test". A file that
// can't be opened gives an empty list, which main reports.
std::vector<std::string> readPlainTexts(const std::string& path) {
    std::vector<std::string> plains;
    std::ifstream file(path);
    std::string line;
    std::getline(file, line); // the header
    while (std::getline(file, line)) {
        std::vector<std::string> fields;
        std::stringstream stream(line);
        std::string field;
        // getline yields no field after a trailing tab, so a row whose fifth column is empty and
        // last has only four fields and is passed over below.
        while (std::getline(stream, field, '\t')) {
            fields.push_back(field);
        }
        if (fields.size() >= 5 && fields[1] == "test") {
            plains.push_back(fields[4]);
        }
    }
    return plains;
}

int letterCount(const std::string& text) {
    int count = 0;
    for (const char c : text) {
        // The cast is needed because isalpha is undefined for negative values, which bytes of
        // UTF-8 text have where char is signed.
        count += std::isalpha(static_cast<unsigned char>(c)) ? 1 : 0;
    }
    return count;
}

// The first words of text with lowest..highest letters, or "" when the words skip the band.
std::string opening(const std::string& text, int lowest, int highest) {
    std::string best;
    // The index runs one past the end so that the last word, with no space after it, is tried as
    // well.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ' ') {
            const std::string head = text.substr(0, i);
            const int letters = letterCount(head);
            if (letters >= lowest && letters <= highest) {
                // Later heads replace earlier ones, so the longest that fits is returned. In the
                // band 25-39, words ending after 22, 28, 37 and 41 letters give the head of 37; if
                // they ended after 22 and 41, the result would be empty.
                best = head;
            }
            if (letters > highest) {
                break;
            }
        }
    }
    return best;
}

// A key is indexed by cipher letter and holds the plain letter in lower case, so it is inverted
// first: key[0] = 'q' sets cipherOf[16] = 'A', and each q or Q becomes A. All 26 places of the key
// must be filled, since an open place (0) would give an index out of range. Spaces and punctuation
// stay, which keeps the positions of plain and cipher text aligned.
std::string encipher(const std::string& plain, const solver::PlainKey& key) {
    std::array<char, 26> cipherOf{};
    for (std::size_t c = 0; c < 26; ++c) {
        cipherOf[static_cast<std::size_t>(key[c] - 'a')] = static_cast<char>('A' + c);
    }
    std::string cipher = plain;
    for (char& c : cipher) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            c = cipherOf[static_cast<std::size_t>(std::tolower(static_cast<unsigned char>(c)) -
                                                  'a')];
        }
    }
    return cipher;
}

// Judges the first reading alone and demands every letter: a single wrong one makes the text count
// as unsolved. Case is ignored on the plain side, and characters that are not letters are not
// compared.
bool readsRight(const std::string& plain, const std::string& cipher, const solver::Result& result) {
    if (result.readings.empty()) {
        return false;
    }
    const std::string read = solver::decipher(cipher, result.readings.front().key);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (std::isalpha(static_cast<unsigned char>(plain[i])) &&
            read[i] != std::tolower(static_cast<unsigned char>(plain[i]))) {
            return false;
        }
    }
    return true;
}

// A keyword drawn from the lists: a word whose keyword part has four letters or more.
const solver::KeywordList::Entry& drawKeyword(solver::Random& random) {
    const auto& entries = solver::KeywordList::builtIn().entries();
    // Draws again until an entry qualifies, so the list must hold at least one. The number of
    // draws varies, and with it the place in the random sequence from which the next case
    // continues.
    for (;;) {
        const auto& entry = entries[random.below(static_cast<std::uint32_t>(entries.size()))];
        if (solver::keywordPart(entry.alphabet).size() >= 4) {
            return entry;
        }
    }
}

// One enciphered text with its solution. alphabet is what a recovered key is compared with; crib
// stays empty except in the crib mode.
struct Case {
    std::string plain;
    std::string cipher;
    KeyedKind kind = KeyedKind::K1;
    std::string keyword; // the word drawn
    std::string alphabet;
    std::string crib;
};

// Runs job(i) for i in 0..count-1 on `jobs` threads.
void runJobs(int count, int jobs, const std::function<void(int)>& job) {
    // The threads share this counter, and each next++ hands out an index once, so a slow text
    // holds up only its own thread. The jobs run at the same time and may write only to places of
    // their own or to atomics.
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < jobs; ++t) {
        threads.emplace_back([&] {
            for (int i = next++; i < count; i = next++) {
                job(i);
            }
        });
    }
    // The threads hold references to next, count and job, so they must all have ended before this
    // function returns. Joining also makes their results visible to the caller.
    for (std::thread& thread : threads) {
        thread.join();
    }
}

// Makes up to texts cases for each kind. A highest of 0 takes the quotations whole; otherwise each
// is cut to its opening within the band. Texts without a fitting opening are passed over, so a
// kind can end up with fewer cases than asked for.
std::vector<Case> makeCases(const std::vector<std::string>& plains, int texts, int lowest,
                            int highest, solver::Random& random) {
    std::vector<Case> cases;
    for (const KeyedKind kind : benchKinds) {
        int made = 0;
        for (std::size_t i = 0; i < plains.size() && made < texts; ++i) {
            // Steps of seven, offset by the kind, spread the choice over the file and start each
            // kind at a different text. With 100 texts and offset 0 the indices run 0, 7, 14 up to
            // 98, then 5.
            const std::string plain =
                highest > 0
                    ? opening(plains[(i * 7 + static_cast<std::size_t>(kind)) % plains.size()],
                              lowest, highest)
                    : plains[(i * 7 + static_cast<std::size_t>(kind)) % plains.size()];
            if (plain.empty()) {
                continue;
            }
            // Drawn only once the text is accepted, so texts passed over use up no random numbers.
            const auto& entry = drawKeyword(random);
            // K3 has the same mixed alphabet on both sides, so a shift of 0 would encipher each
            // letter as itself; its shift is therefore 1 to 25, while the others take 0 to 25.
            const int shift =
                static_cast<int>(kind == KeyedKind::K3 ? 1 + random.below(25) : random.below(26));
            const solver::PlainKey key = solver::keyedKey(kind, entry.alphabet, shift);
            cases.push_back(
                {plain, encipher(plain, key), kind, entry.words.front(), entry.alphabet, ""});
            ++made;
        }
    }
    return cases;
}

double percent(int part, int whole) {
    // With nothing to count, the share is 0 instead of a division by zero; 100.0 keeps the
    // division from being cut to whole numbers, so 1 of 8 gives 12.5.
    return whole == 0 ? 0 : 100.0 * part / whole;
}

// The seed depends on the case's index and not on the thread that takes it, and the hinted and the
// free solve of one case start from equal requests. One solver thread each, because runJobs
// already spreads the cases over the threads.
solver::Request requestFor(const std::string& cipher, const Settings& settings, int i) {
    solver::Request request;
    request.text = cipher;
    request.seed = settings.seed + static_cast<std::uint64_t>(i);
    request.timeLimitMs = settings.timeLimitMs;
    request.threads = 1;
    return request;
}

void benchFree(const std::vector<std::string>& plains, const Settings& settings,
               solver::Random& random) {
    const std::vector<Case> cases = makeCases(plains, settings.texts, 0, 0, random);
    // One slot per case, so the jobs need no lock. The element type is int on purpose of that:
    // std::vector<bool> packs neighbours into one word, and writing them from several threads
    // would be a data race.
    std::vector<int> solved(cases.size()), recovered(cases.size()), named(cases.size());
    std::vector<int> solvedBefore(cases.size());
    runJobs(static_cast<int>(cases.size()), settings.jobs, [&](int i) {
        const Case& c = cases[static_cast<std::size_t>(i)];
        // Left at its defaults, with neither a crib nor a kind given: the free mode measures what
        // is found without a hint.
        solve::SolveOptions options;
        const auto hinted = solve::solveAsAsked(requestFor(c.cipher, settings, i), options);
        const auto before = solver::solve(requestFor(c.cipher, settings, i));
        solvedBefore[static_cast<std::size_t>(i)] = readsRight(c.plain, c.cipher, before) ? 1 : 0;
        // The slots for recovered and named stay 0 here, so both are counted among the solved
        // texts only, and the percentages below are taken of s.
        if (!readsRight(c.plain, c.cipher, hinted.result)) {
            return;
        }
        solved[static_cast<std::size_t>(i)] = 1;
        const auto fits =
            solver::keyedFits(hinted.result.readings.front().key, solver::KeywordList::builtIn());
        // Only the first fit counts, and both its kind and its keyword part have to agree with the
        // key that was drawn.
        if (!fits.empty() && fits.front().kind == c.kind &&
            fits.front().keyword == solver::keywordPart(c.alphabet)) {
            recovered[static_cast<std::size_t>(i)] = 1;
        }
        // Stricter on the alphabet, which must agree in full, but the kind is not asked for; a fit
        // without words has found an alphabet and no list word to name.
        if (!fits.empty() && fits.front().alphabet == c.alphabet && !fits.front().words.empty()) {
            named[static_cast<std::size_t>(i)] = 1;
        }
    });
    for (const KeyedKind kind : benchKinds) {
        int total = 0, s = 0, r = 0, n = 0, b = 0;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            if (cases[i].kind == kind) {
                ++total;
                b += solvedBefore[i];
                s += solved[i];
                r += recovered[i];
                n += named[i];
            }
        }
        std::printf("free %s: %d texts, %d fully solved (free search alone: %d); of those "
                    "keyword part read back %d (%.1f%%), named %d (%.1f%%)\n",
                    solver::keyedKindName(kind), total, s, b, r, percent(r, s), n, percent(n, s));
    }
}

void benchRandom(const std::vector<std::string>& plains, const Settings& settings,
                 solver::Random& random) {
    // Random keys, left open where a text lacks the letter, as a reading's key is.
    const int keys = 2000;
    int claimed = 0;
    for (int k = 0; k < keys; ++k) {
        std::string plain = "abcdefghijklmnopqrstuvwxyz";
        // A Fisher-Yates shuffle: i goes from 26 down to 2, and place i - 1 is swapped with one of
        // the places 0 to i - 1, itself included.
        for (std::size_t i = plain.size(); i > 1; --i) {
            std::swap(plain[i - 1], plain[random.below(static_cast<std::uint32_t>(i))]);
        }
        solver::PlainKey key{};
        std::copy(plain.begin(), plain.end(), key.begin());
        const std::string& text = plains[static_cast<std::size_t>(k) % plains.size()];
        // The text is enciphered with the full key; the masking has to come afterwards, because
        // encipher can't take open places.
        const std::string cipher = encipher(text, key);
        for (std::size_t c = 0; c < 26; ++c) {
            if (cipher.find(static_cast<char>('A' + c)) == std::string::npos) {
                // A cipher letter that doesn't occur tells a solver nothing about its plain
                // letter, so its place is opened with 0.
                key[c] = 0;
            }
        }
        claimed += solver::keyedFits(key, solver::KeywordList::builtIn()).empty() ? 0 : 1;
    }
    std::printf("random keys (masked to a text's letters): %d of %d claim a keyword (%.2f%%)\n",
                claimed, keys, percent(claimed, keys));
    // Readings of random-key texts.
    std::vector<Case> cases;
    for (int i = 0; i < settings.texts; ++i) {
        std::string plain = "abcdefghijklmnopqrstuvwxyz";
        for (std::size_t j = plain.size(); j > 1; --j) {
            std::swap(plain[j - 1], plain[random.below(static_cast<std::uint32_t>(j))]);
        }
        solver::PlainKey key{};
        std::copy(plain.begin(), plain.end(), key.begin());
        const std::string& text = plains[static_cast<std::size_t>(i * 3) % plains.size()];
        // The kind is a filler, as the keyword, alphabet and crib are empty: the job below reads
        // only the cipher text.
        cases.push_back({text, encipher(text, key), KeyedKind::K1, "", "", ""});
    }
    // Several jobs may add to it at once; since only the sum matters, one atomic replaces the
    // slots per case.
    std::atomic<int> readClaims{0};
    runJobs(static_cast<int>(cases.size()), settings.jobs, [&](int i) {
        const Case& c = cases[static_cast<std::size_t>(i)];
        const auto result = solver::solve(requestFor(c.cipher, settings, i));
        // The reading need not be right to count: a keyword claimed on a wrong reading is a false
        // claim too. Texts without a reading claim nothing but stay in the total.
        if (!result.readings.empty() &&
            !solver::keyedFits(result.readings.front().key, solver::KeywordList::builtIn())
                 .empty()) {
            ++readClaims;
        }
    });
    std::printf("random-key texts solved: %d of %zu readings claim a keyword (%.2f%%)\n",
                readClaims.load(), cases.size(),
                percent(readClaims.load(), static_cast<int>(cases.size())));
}

// The longest word of five letters or more in the text, upper case, or "".
std::string cribOf(const std::string& plain) {
    std::string best;
    std::string word;
    for (std::size_t i = 0; i <= plain.size(); ++i) {
        // At i == size the first test fails before plain[i] is looked at, and the end then acts as
        // a separator that closes the last word.
        const bool letter = i < plain.size() && std::isalpha(static_cast<unsigned char>(plain[i]));
        if (letter) {
            word += static_cast<char>(std::toupper(static_cast<unsigned char>(plain[i])));
        } else {
            // Of equally long words the first is kept. An apostrophe ends a word too: "couldn't"
            // yields COULDN, and the T after it is too short.
            if (word.size() >= 5 && word.size() > best.size()) {
                best = word;
            }
            word.clear();
        }
    }
    return best;
}

void benchHinted(const std::vector<std::string>& plains, const Settings& settings,
                 solver::Random& random, bool crib) {
    std::vector<Case> cases = crib ? makeCases(plains, settings.texts, 40, 59, random)
                                   : makeCases(plains, settings.texts, 25, 39, random);
    // Texts with no word long enough are dropped before solving, so the total printed for a kind
    // can be below the number of texts asked for.
    if (crib) {
        std::vector<Case> withCrib;
        for (Case& c : cases) {
            c.crib = cribOf(c.plain);
            if (!c.crib.empty()) {
                withCrib.push_back(c);
            }
        }
        cases = withCrib;
    }
    std::vector<int> solved(cases.size());
    std::vector<int> solvedFree(cases.size());
    runJobs(static_cast<int>(cases.size()), settings.jobs, [&](int i) {
        const Case& c = cases[static_cast<std::size_t>(i)];
        solve::SolveOptions options;
        // Each mode gives exactly one hint: the crib, or the kind of alphabet. The keyword itself
        // is not passed on in either.
        if (crib) {
            options.crib = c.crib;
        } else {
            options.keyed = c.kind;
        }
        const auto hinted = solve::solveAsAsked(requestFor(c.cipher, settings, i), options);
        solved[static_cast<std::size_t>(i)] = readsRight(c.plain, c.cipher, hinted.result) ? 1 : 0;
        // Printed from the worker threads as the misses happen, so their order can differ between
        // runs; each miss goes out in a single fprintf call.
        if (settings.failures && solved[static_cast<std::size_t>(i)] == 0) {
            const std::string read =
                hinted.result.readings.empty()
                    ? std::string("(none)")
                    : solver::decipher(c.cipher, hinted.result.readings.front().key);
            std::fprintf(stderr, "missed %s %s [%s]: %s\n    read: %s\n",
                         solver::keyedKindName(c.kind), c.keyword.c_str(), c.crib.c_str(),
                         c.plain.c_str(), read.c_str());
        }
        // The baseline: the same text solved as before, by the free search alone.
        const auto plainSolve = solver::solve(requestFor(c.cipher, settings, i));
        solvedFree[static_cast<std::size_t>(i)] = readsRight(c.plain, c.cipher, plainSolve) ? 1 : 0;
    });
    // The slots are read only here, after runJobs has joined its threads.
    for (const KeyedKind kind : benchKinds) {
        int total = 0, s = 0, f = 0;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            if (cases[i].kind == kind) {
                ++total;
                s += solved[i];
                f += solvedFree[i];
            }
        }
        std::printf("%s %s: %d texts of %s letters, %d fully solved (%.1f%%); without the "
                    "hint %d (%.1f%%)\n",
                    crib ? "crib" : "keyed", solver::keyedKindName(kind), total,
                    crib ? "40-59" : "25-39", s, percent(s, total), f, percent(f, total));
    }
}

} // namespace

int main(int argc, char** argv) {
    Settings settings;
    std::vector<std::string> modes;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the following argument and moves i past it. At the end of the line it gives an
        // empty string, which atoi turns into 0.
        auto value = [&] { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
        if (arg == "--texts") {
            settings.texts = std::atoi(value().c_str());
        } else if (arg == "--jobs") {
            // At least one thread, since with none runJobs would return without running a job and
            // every text would count as missed.
            settings.jobs = std::max(1, std::atoi(value().c_str()));
        } else if (arg == "--time-limit") {
            settings.timeLimitMs = std::atoi(value().c_str());
        } else if (arg == "--seed") {
            settings.seed = std::strtoull(value().c_str(), nullptr, 10);
        } else if (arg == "--failures") {
            settings.failures = true;
        } else if (arg == "--mode") {
            modes.push_back(value());
        } else {
            // Any argument not matched above is taken as the file name, and the last one given
            // holds.
            settings.file = arg;
        }
    }
    if (modes.empty()) {
        modes = {"free", "random", "keyed", "crib"};
    }
    const std::vector<std::string> plains = readPlainTexts(settings.file);
    // The modes take indices modulo plains.size(), so an empty list must not get past this point.
    if (plains.empty()) {
        std::fprintf(stderr, "keywright-keyed-bench: no test quotations in %s\n",
                     settings.file.c_str());
        return 1;
    }
    // One generator serves all the modes in turn: the keys of a mode depend on the seed and on the
    // modes run before it. Running "crib" alone therefore draws other keys than running it after
    // "free".
    solver::Random random(settings.seed);
    for (const std::string& mode : modes) {
        if (mode == "free") {
            benchFree(plains, settings, random);
        } else if (mode == "random") {
            benchRandom(plains, settings, random);
        } else if (mode == "keyed") {
            benchHinted(plains, settings, random, false);
        } else if (mode == "crib") {
            benchHinted(plains, settings, random, true);
        }
    }
    return 0;
}
