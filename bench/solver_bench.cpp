// The solver's benchmark: keywright solve's quality and speed on the quotation set
// (bench/quotations/quotations.tsv), one split at a time, each text as an aristocrat (its
// word divisions kept) and as a patristocrat (its letters alone in groups of five), by
// length band. Each solve runs on one thread with the division found by the solver itself;
// --jobs runs several solves side by side (for tuning only: the figures that count are
// measured one solve at a time).
//
// For each band it reports how many texts were read fully right, how often the printed
// reading scores at least as well as the true key (when it does not, the search missed;
// when it does and is still wrong, the model prefers the wrong reading), and the median and
// slowest time of a solve, beside the targets.
//
//   keywright-solver-bench [--split test|tune] [--mode divided|undivided|both]
//                          [--jobs N] [--time-limit MS] [--seed N] [--failures]
//                          [--doubt-features OUT] [FILE]
//
// --doubt-features writes to OUT, for every solve and every cipher letter of its text, the
// nearest reading one swap away and whether the letter and the reading were right, so that
// the rule for doubtful letters can be studied apart from the solves (a tab-separated table
// with a header).
#include "solver/cipher_layout.h"
#include "solver/doubtful_letters.h"
#include "solver/reading_cost.h"
#include "solver/solve.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Quotation {
    int id = 0;
    std::string split;
    int letters = 0;
    std::string plain;
    std::string cipher;
    std::string key;
    std::string patristocrat;
};

enum class Form { Aristocrat, Patristocrat };

struct Run {
    const Quotation* quotation = nullptr;
    int wrongLetters = 0;    // cipher letters of the text read wrong, counted in the text
    bool searchHeld = false; // the printed reading costs no more than the true key
    bool scoredUndivided = false;
    bool timeUp = false;
    bool unsure = false;     // the reading names a doubtful letter
    bool truthNamed = false; // a doubt of a wrong reading names the true letter
    double milliseconds = 0;
    std::string reading;
    std::string unsureText;
    std::string doubtRows; // for --doubt-features: one line per cipher letter's nearest reading
};

// A length band with the share of texts to read fully right in each form, in percent.
struct Band {
    const char* name;
    int lowest;
    int highest;
    double aristocratTarget;
    double patristocratTarget;
};

constexpr Band bands[] = {{"40-59", 40, 59, 85, 70},
                          {"60-99", 60, 99, 96, 92},
                          {"100-149", 100, 149, 98, 97},
                          {"150-300", 150, 300, 99, 99}};
// The share of texts whose printed reading must score at least as well as the true key.
constexpr double searchTarget = 99;
// The unsure: line must name a doubt in at least this share of the wrong readings and in at
// most this share of the right ones, in percent.
constexpr double wrongFlaggedTarget = 90;
constexpr double rightFlaggedTarget = 15;
// Median times a solve may take, in milliseconds.
constexpr double dividedMedianTarget = 100;
constexpr double undividedMedianTarget = 300;

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, '\t')) {
        fields.push_back(field);
    }
    return fields;
}

bool readQuotations(const std::string& path, const std::string& split,
                    std::vector<Quotation>& out) {
    std::ifstream file(path);
    if (!file) {
        return false;
    }
    std::string line;
    std::getline(file, line); // the header
    while (std::getline(file, line)) {
        const auto fields = splitTabs(line);
        if (fields.size() < 8 || fields[1] != split) {
            continue;
        }
        out.push_back({std::atoi(fields[0].c_str()), fields[1], std::atoi(fields[2].c_str()),
                       fields[4], fields[5], fields[6], fields[7]});
    }
    return true;
}

// A reading's key as a permutation: the letters it gives, the others filled in as above.
solver::Key readingKey(const std::array<char, 26>& letters) {
    solver::Key key{};
    std::array<bool, 26> taken{};
    for (std::size_t c = 0; c < 26; ++c) {
        if (letters[c] != 0) {
            key[c] = static_cast<std::uint8_t>(letters[c] - 'a');
            taken[key[c]] = true;
        }
    }
    std::size_t next = 0;
    for (std::size_t c = 0; c < 26; ++c) {
        if (letters[c] == 0) {
            while (taken[next]) {
                ++next;
            }
            key[c] = static_cast<std::uint8_t>(next);
            taken[next] = true;
        }
    }
    return key;
}

// The quotation's true key in the same form.
solver::Key trueKey(const Quotation& q) {
    std::array<char, 26> letters{};
    for (std::size_t c = 0; c < 26; ++c) {
        letters[c] = q.key[c] == '.' ? '\0' : q.key[c];
    }
    return readingKey(letters);
}

// The cost of a reading of the text under the model, as the solver scores that kind of text.
int readingCost(const std::string& text, const solver::Key& key, bool undivided) {
    const solver::CipherLayout layout = solver::layoutCipher(text);
    const solver::LanguageModel& model = solver::LanguageModel::get();
    return undivided ? solver::undividedCost(model, layout, key)
                     : solver::dividedCost(model, layout, key);
}

// The words of the reading (as the solver reads them: its word divisions, or the best split
// of its letters) that hold cipher letter c (any word, for anyLetter), and how many of them
// the word list holds.
constexpr std::size_t anyLetter = 26;
struct WordsWith {
    int words = 0;
    int known = 0;
};

WordsWith wordsWith(const solver::CipherLayout& layout, const solver::Key& key, std::size_t c,
                    bool undivided) {
    const solver::LanguageModel& model = solver::LanguageModel::get();
    WordsWith out;
    auto count = [&](const std::vector<std::uint8_t>& cipher, const std::uint8_t* plain,
                     int length) {
        if (c == anyLetter || std::find(cipher.begin(), cipher.end(), c) != cipher.end()) {
            ++out.words;
            out.known += model.wordIndex(plain, length) != solver::notAWord;
        }
    };
    if (!undivided) {
        for (const solver::CipherWord& word : layout.words) {
            std::vector<std::uint8_t> plain;
            for (const std::uint8_t letter : word.letters) {
                plain.push_back(key[letter]);
            }
            count(word.letters, plain.data(), static_cast<int>(plain.size()));
        }
        return out;
    }
    std::vector<std::uint8_t> plain;
    for (const std::uint8_t letter : layout.letters) {
        plain.push_back(key[letter]);
    }
    std::vector<int> starts;
    solver::pairedSplitCost(model, plain, &starts);
    for (std::size_t w = 0; w < starts.size(); ++w) {
        const std::size_t from = static_cast<std::size_t>(starts[w]);
        const std::size_t to =
            w + 1 < starts.size() ? static_cast<std::size_t>(starts[w + 1]) : plain.size();
        const std::vector<std::uint8_t> cipher(layout.letters.begin() + static_cast<long>(from),
                                               layout.letters.begin() + static_cast<long>(to));
        count(cipher, plain.data() + from, static_cast<int>(to - from));
    }
    return out;
}

// How many words of the reading (as the solver reads them) the word list does not hold.
int unknownWords(const solver::CipherLayout& layout, const solver::Key& key, bool undivided) {
    const WordsWith words = wordsWith(layout, key, anyLetter, undivided);
    return words.words - words.known;
}

const char* outcomeName(solver::Outcome outcome) {
    switch (outcome) {
    case solver::Outcome::Solved:
        return "solved";
    case solver::Outcome::Unconfirmed:
        return "unconfirmed";
    case solver::Outcome::TimeUp:
        return "timeup";
    case solver::Outcome::Cancelled:
        return "cancelled";
    case solver::Outcome::NoLetters:
        break;
    }
    return "noletters";
}

std::string doubtRows(const Quotation& q, const std::string& text, const std::array<char, 26>& key,
                      const solver::Result& result, int wrongLetters) {
    const bool undivided = result.undivided;
    const solver::CipherLayout layout = solver::layoutCipher(text);
    const solver::Key given = readingKey(key);
    const int unknown = unknownWords(layout, given, undivided);
    // The nearest of the search's other readings that change more letters than a swap.
    const std::optional<double> nearest =
        solver::nearestSearchedMargin(text, key, undivided, result.alternatives);
    char searchedText[32] = "inf";
    if (nearest) {
        std::snprintf(searchedText, sizeof searchedText, "%.1f", *nearest);
    }
    const std::string searched = searchedText;
    std::string rows;
    for (const solver::DoubtCandidate& candidate :
         solver::doubtCandidates(text, key, {}, undivided)) {
        const std::size_t c = candidate.cipher;
        const char truth = q.key[c];
        const WordsWith before = wordsWith(layout, given, c, undivided);
        const WordsWith after = wordsWith(layout, candidate.key, c, undivided);
        char line[256];
        std::snprintf(
            line, sizeof line,
            "%s\t%d\t%d\t%d\t%c\t%d\t%d\t%d\t%d\t%.1f\t%d\t%d\t%d\t%d\t%c\t%c\t%d\t%s\t%d\t%s\n",
            undivided ? "undivided" : "divided", q.id, q.letters, wrongLetters > 0,
            static_cast<char>('A' + c), key[c] != truth, 'a' + candidate.key[c] == truth,
            candidate.seen, candidate.changed, candidate.margin, before.words, before.known,
            after.words, after.known, key[c], 'a' + candidate.key[c], result.restarts,
            outcomeName(result.outcome), unknown, searched.c_str());
        rows += line;
    }
    return rows;
}

Run solveOne(const Quotation& q, Form form, int timeLimitMs, std::uint64_t seed, bool features) {
    solver::Request request;
    request.text = form == Form::Patristocrat ? q.patristocrat : q.cipher;
    request.division = solver::Division::Auto;
    request.seed = seed;
    request.threads = 1;
    request.timeLimitMs = timeLimitMs;
    // The doubts are part of what a solve gives, so they are timed with it.
    const auto start = std::chrono::steady_clock::now();
    const solver::Result result = solver::solve(request);
    std::vector<solver::DoubtfulLetter> doubts;
    if (!result.readings.empty()) {
        doubts = solver::doubtfulLetters(request.text, result.readings.front().key, request.fixed,
                                         result.undivided, result.alternatives);
    }
    const auto stop = std::chrono::steady_clock::now();
    Run run;
    run.quotation = &q;
    run.milliseconds = std::chrono::duration<double, std::milli>(stop - start).count();
    run.scoredUndivided = result.undivided;
    run.timeUp = result.outcome == solver::Outcome::TimeUp;
    if (result.readings.empty()) {
        run.wrongLetters = q.letters;
        return run;
    }
    const auto& key = result.readings.front().key;
    run.reading = solver::decipher(request.text, key);
    for (const char c : q.cipher) {
        if (c >= 'A' && c <= 'Z') {
            const std::size_t index = static_cast<std::size_t>(c - 'A');
            if (key[index] != q.key[index]) {
                ++run.wrongLetters;
            }
        }
    }
    run.unsure = !doubts.empty();
    for (const solver::DoubtfulLetter& doubt : doubts) {
        const char truth = q.key[static_cast<std::size_t>(doubt.cipher - 'A')];
        run.truthNamed = run.truthNamed || (doubt.given != truth && doubt.alternative == truth);
    }
    run.unsureText = solver::doubtsText(doubts);
    if (features) {
        run.doubtRows = doubtRows(q, request.text, key, result, run.wrongLetters);
    }
    run.searchHeld = readingCost(request.text, readingKey(key), result.undivided) <=
                     readingCost(request.text, trueKey(q), result.undivided);
    return run;
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t index =
        static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

const char* verdict(bool met) {
    return met ? "met" : "MISSED";
}

struct Row {
    std::size_t texts = 0;
    double fullyRight = 0; // percent
    double searchHeld = 0; // percent
    double medianMs = 0;
    double slowestMs = 0;
    int timeUps = 0;
};

Row rowOf(const std::vector<const Run*>& in) {
    Row row;
    row.texts = in.size();
    std::vector<double> times;
    int right = 0;
    int held = 0;
    for (const Run* run : in) {
        right += run->wrongLetters == 0;
        held += run->searchHeld;
        row.timeUps += run->timeUp;
        times.push_back(run->milliseconds);
    }
    const double n = std::max<double>(1, static_cast<double>(in.size()));
    row.fullyRight = 100.0 * right / n;
    row.searchHeld = 100.0 * held / n;
    row.medianMs = percentile(times, 0.5);
    row.slowestMs = percentile(times, 1.0);
    return row;
}

void printTable(Form form, const std::vector<Run>& runs, int timeLimitMs, bool failures) {
    const bool undivided = form == Form::Patristocrat;
    std::printf("\n%s:\n", undivided ? "Patristocrats (letters only, in groups of five)"
                                     : "Aristocrats (word divisions kept)");
    std::printf("  %-8s %5s %12s %8s %14s %10s %10s %8s\n", "letters", "texts", "fully right",
                "target", "search held", "median ms", "slowest ms", "time up");
    std::vector<const Run*> all;
    for (const Band& band : bands) {
        std::vector<const Run*> in;
        for (const Run& run : runs) {
            if (run.quotation->letters >= band.lowest && run.quotation->letters <= band.highest) {
                in.push_back(&run);
                all.push_back(&run);
            }
        }
        const Row row = rowOf(in);
        const double target = undivided ? band.patristocratTarget : band.aristocratTarget;
        std::printf("  %-8s %5zu %11.1f%% %7.0f%% %-6s %6.1f%% %-6s %10.1f %10.1f %8d\n", band.name,
                    row.texts, row.fullyRight, target, verdict(row.fullyRight >= target),
                    row.searchHeld, verdict(row.searchHeld >= searchTarget), row.medianMs,
                    row.slowestMs, row.timeUps);
    }
    const Row total = rowOf(all);
    std::printf("  %-8s %5zu %11.1f%% %15s %6.1f%% %-6s %10.1f %10.1f %8d\n", "all", total.texts,
                total.fullyRight, "", total.searchHeld, verdict(total.searchHeld >= searchTarget),
                total.medianMs, total.slowestMs, total.timeUps);
    const double medianTarget = undivided ? undividedMedianTarget : dividedMedianTarget;
    std::printf("  median %.1f ms (target %.0f ms: %s), slowest %.1f ms (under the %d ms limit: "
                "%s)\n",
                total.medianMs, medianTarget, verdict(total.medianMs <= medianTarget),
                total.slowestMs, timeLimitMs,
                verdict(timeLimitMs <= 0 || total.slowestMs < timeLimitMs));
    int wrong = 0;
    int wrongFlagged = 0;
    int truthNamed = 0;
    int right = 0;
    int rightFlagged = 0;
    for (const Run& run : runs) {
        if (run.wrongLetters > 0) {
            ++wrong;
            wrongFlagged += run.unsure;
            truthNamed += run.truthNamed;
        } else {
            ++right;
            rightFlagged += run.unsure;
        }
    }
    const double wrongShare = 100.0 * wrongFlagged / std::max(1, wrong);
    const double rightShare = 100.0 * rightFlagged / std::max(1, right);
    std::printf("  unsure: flags %d of %d wrong readings, %.1f%% (target %.0f%%: %s), and %d of "
                "%d right ones, %.1f%% (target at most %.0f%%: %s); names the true letter in %d "
                "wrong ones\n",
                wrongFlagged, wrong, wrongShare, wrongFlaggedTarget,
                verdict(wrongShare >= wrongFlaggedTarget), rightFlagged, right, rightShare,
                rightFlaggedTarget, verdict(rightShare <= rightFlaggedTarget), truthNamed);
    std::size_t scoredUndivided = 0;
    for (const Run& run : runs) {
        scoredUndivided += run.scoredUndivided ? 1 : 0;
    }
    std::printf("  scored as undivided: %zu of %zu\n", scoredUndivided, runs.size());
    if (failures) {
        for (const Run& run : runs) {
            if (run.wrongLetters > 0) {
                std::printf(
                    "  id %d: %d of %d letters wrong (%s)\n    %s\n    %s\n    unsure: %s\n",
                    run.quotation->id, run.wrongLetters, run.quotation->letters,
                    run.searchHeld ? "the model prefers it" : "the search missed",
                    run.quotation->plain.c_str(), run.reading.c_str(), run.unsureText.c_str());
            }
        }
    }
}

std::vector<Run> runAll(const std::vector<Quotation>& quotations, Form form, int jobs,
                        int timeLimitMs, std::uint64_t seed, bool features) {
    std::vector<Run> runs(quotations.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < quotations.size(); i = next++) {
            runs[i] = solveOne(quotations[i], form, timeLimitMs, seed, features);
        }
    };
    std::vector<std::thread> threads;
    for (int j = 1; j < jobs; ++j) {
        threads.emplace_back(work);
    }
    work();
    for (std::thread& thread : threads) {
        thread.join();
    }
    return runs;
}

} // namespace

int main(int argc, char** argv) {
    std::string path = std::string(KEYWRIGHT_SOURCE_DIR) + "/bench/quotations/quotations.tsv";
    std::string split = "test";
    std::string mode = "both";
    int jobs = 1;
    int timeLimitMs = solver::Request{}.timeLimitMs;
    std::uint64_t seed = 1;
    bool failures = false;
    std::string featuresPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasNext = i + 1 < argc;
        if (arg == "--split" && hasNext) {
            split = argv[++i];
        } else if (arg == "--mode" && hasNext) {
            mode = argv[++i];
        } else if (arg == "--jobs" && hasNext) {
            jobs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--time-limit" && hasNext) {
            timeLimitMs = std::atoi(argv[++i]);
        } else if (arg == "--seed" && hasNext) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--failures") {
            failures = true;
        } else if (arg == "--doubt-features" && hasNext) {
            featuresPath = argv[++i];
        } else if (!arg.empty() && arg[0] != '-') {
            path = arg;
        } else {
            std::fprintf(stderr, "keywright-solver-bench: unknown argument %s\n", arg.c_str());
            return 1;
        }
    }
    const auto loadStart = std::chrono::steady_clock::now();
    solver::LanguageModel::get();
    const double loadMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loadStart)
            .count();
    std::printf("language model built in %.1f ms\n", loadMs);
    std::vector<Quotation> quotations;
    if (!readQuotations(path, split, quotations)) {
        std::fprintf(stderr, "keywright-solver-bench: cannot read %s\n", path.c_str());
        return 1;
    }
    std::printf("%zu quotations of the %s split, one thread per solve, %d side by side, "
                "time limit %d ms, seed %llu\n",
                quotations.size(), split.c_str(), jobs, timeLimitMs,
                static_cast<unsigned long long>(seed));
    const bool features = !featuresPath.empty();
    std::ofstream featuresFile;
    if (features) {
        featuresFile.open(featuresPath);
        if (!featuresFile) {
            std::fprintf(stderr, "keywright-solver-bench: cannot write %s\n", featuresPath.c_str());
            return 1;
        }
        featuresFile << "form\tid\tletters\ttext_wrong\tcipher\tletter_wrong\talt_true\tseen"
                        "\tchanged\tmargin\twords\tknown\talt_words\talt_"
                        "known\tgiven\talternative\trestarts\toutcome\tunknown\tsearched\n";
    }
    for (const Form form : {Form::Aristocrat, Form::Patristocrat}) {
        const bool wanted =
            mode == "both" || mode == (form == Form::Aristocrat ? "divided" : "undivided");
        if (!wanted) {
            continue;
        }
        const std::vector<Run> runs = runAll(quotations, form, jobs, timeLimitMs, seed, features);
        printTable(form, runs, timeLimitMs, failures);
        for (const Run& run : runs) {
            featuresFile << run.doubtRows;
        }
    }
    return 0;
}
