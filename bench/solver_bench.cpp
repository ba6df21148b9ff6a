// The solver's benchmark: keywright solve's quality and speed on the quotation test set
// (bench/quotations/quotations.tsv), one split at a time, with word divisions and with every
// space removed, by length band. Each solve runs on one thread; --jobs runs several solves
// side by side.
//
//   keywright-solver-bench [--split test|tune] [--mode divided|undivided|both]
//                          [--jobs N] [--time-limit MS] [--seed N] [--failures] [FILE]
#include "solver/cipher_layout.h"
#include "solver/reading_cost.h"
#include "solver/solve.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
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
};

struct Run {
    const Quotation* quotation = nullptr;
    int wrongLetters = 0;    // letters of the text read wrong
    bool modelFault = false; // the right key scores no better than the reading found
    bool scoredUndivided = false;
    double milliseconds = 0;
    std::string reading;
};

struct Band {
    const char* name;
    int lowest;
    int highest;
};

constexpr Band bands[] = {{"60-99", 60, 99}, {"100-149", 100, 149}, {"150-300", 150, 300}};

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
        if (fields.size() < 7 || fields[1] != split) {
            continue;
        }
        out.push_back({std::atoi(fields[0].c_str()), fields[1], std::atoi(fields[2].c_str()),
                       fields[4], fields[5], fields[6]});
    }
    return true;
}

std::string withoutSpaces(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c != ' ') {
            out += c;
        }
    }
    return out;
}

// The cost of the right reading under the model, as the solver scores it.
double rightCost(const Quotation& q, const std::string& text, bool undivided) {
    const solver::CipherLayout layout = solver::layoutCipher(text);
    solver::Key key{};
    std::array<bool, 26> taken{};
    for (std::size_t c = 0; c < 26; ++c) {
        if (q.key[c] != '.') {
            key[c] = static_cast<std::uint8_t>(q.key[c] - 'a');
            taken[key[c]] = true;
        }
    }
    std::size_t next = 0;
    for (std::size_t c = 0; c < 26; ++c) {
        if (q.key[c] == '.') {
            while (taken[next]) {
                ++next;
            }
            key[c] = static_cast<std::uint8_t>(next);
            taken[next] = true;
        }
    }
    const solver::LanguageModel& model = solver::LanguageModel::get();
    return undivided ? solver::undividedCost(model, layout, key)
                     : solver::dividedCost(model, layout, key);
}

Run solveOne(const Quotation& q, bool undivided, int timeLimitMs, std::uint64_t seed) {
    solver::Request request;
    request.text = undivided ? withoutSpaces(q.cipher) : q.cipher;
    request.division = solver::Division::Auto;
    request.seed = seed;
    request.threads = 1;
    request.timeLimitMs = timeLimitMs;
    const auto start = std::chrono::steady_clock::now();
    const solver::Result result = solver::solve(request);
    const auto stop = std::chrono::steady_clock::now();
    Run run;
    run.quotation = &q;
    run.milliseconds = std::chrono::duration<double, std::milli>(stop - start).count();
    run.scoredUndivided = result.undivided;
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
    run.modelFault =
        -result.readings.front().score * 10 <= rightCost(q, request.text, result.undivided) + 0.5;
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

void printTable(const char* mode, const std::vector<Run>& runs, bool failures) {
    std::printf("\n%s:\n", mode);
    std::printf("  %-8s %5s %8s %10s %10s %10s %10s\n", "letters", "texts", "solved", "90% right",
                "median ms", "90th ms", "worst ms");
    auto row = [](const char* name, const std::vector<const Run*>& in) {
        int solved = 0;
        int mostlyRight = 0;
        std::vector<double> times;
        for (const Run* run : in) {
            solved += run->wrongLetters == 0;
            mostlyRight += run->wrongLetters * 10 <= run->quotation->letters;
            times.push_back(run->milliseconds);
        }
        const double n = std::max<double>(1, static_cast<double>(in.size()));
        std::printf("  %-8s %5zu %7.1f%% %9.1f%% %10.1f %10.1f %10.1f\n", name, in.size(),
                    100.0 * solved / n, 100.0 * mostlyRight / n, percentile(times, 0.5),
                    percentile(times, 0.9), percentile(times, 1.0));
    };
    std::vector<const Run*> all;
    for (const Band& band : bands) {
        std::vector<const Run*> in;
        for (const Run& run : runs) {
            if (run.quotation->letters >= band.lowest && run.quotation->letters <= band.highest) {
                in.push_back(&run);
                all.push_back(&run);
            }
        }
        row(band.name, in);
    }
    row("all", all);
    std::size_t undivided = 0;
    for (const Run& run : runs) {
        undivided += run.scoredUndivided ? 1 : 0;
    }
    std::printf("  scored as undivided: %zu of %zu\n", undivided, runs.size());
    if (failures) {
        for (const Run& run : runs) {
            if (run.wrongLetters > 0) {
                std::printf("  id %d: %d of %d letters wrong (%s)\n    %s\n    %s\n",
                            run.quotation->id, run.wrongLetters, run.quotation->letters,
                            run.modelFault ? "the model prefers it" : "the search missed",
                            run.quotation->plain.c_str(), run.reading.c_str());
            }
        }
    }
}

std::vector<Run> runAll(const std::vector<Quotation>& quotations, bool undivided, int jobs,
                        int timeLimitMs, std::uint64_t seed) {
    std::vector<Run> runs(quotations.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < quotations.size(); i = next++) {
            runs[i] = solveOne(quotations[i], undivided, timeLimitMs, seed);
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
    int timeLimitMs = 2000;
    std::uint64_t seed = 1;
    bool failures = false;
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
    if (mode == "both" || mode == "divided") {
        printTable("With word divisions", runAll(quotations, false, jobs, timeLimitMs, seed),
                   failures);
    }
    if (mode == "both" || mode == "undivided") {
        printTable("Undivided (every space removed)",
                   runAll(quotations, true, jobs, timeLimitMs, seed), failures);
    }
    return 0;
}
