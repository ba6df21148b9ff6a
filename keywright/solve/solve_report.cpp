#include "keywright/solve/solve_report.h"

#include "keywright/solve/keyword_lines.h"

#include <cstdio>

namespace keywright {

namespace {

std::string keyLine(const std::array<char, 26>& key) {
    std::string line = "key: ";
    for (const char plain : key) {
        line += plain == 0 ? '.' : plain;
    }
    return line + "\n";
}

std::string scoreLine(double score) {
    char line[64];
    std::snprintf(line, sizeof line, "score: %.1f\n", score);
    return line;
}

std::string dropReason(const solver::DroppedPair& pair) {
    switch (pair.reason) {
    case solver::DropReason::NotInText:
        return std::string(1, pair.cipher) + " is not in the text";
    case solver::DropReason::NotALetter:
        return "the plain letter is not a letter";
    case solver::DropReason::PlainTaken:
        return std::string(1, pair.plain) + " is already fixed for another letter";
    }
    return "";
}

std::string readingText(const std::string& text, const solver::Reading& reading, bool undivided,
                        bool withScore, std::optional<solver::KeyedKind> keyed) {
    std::string out = solver::decipher(text, reading.key);
    if (!out.empty() && out.back() != '\n') {
        out += '\n';
    }
    out += keyLine(reading.key);
    for (const std::string& line : keywordLines(reading.key, keyed)) {
        out += line + "\n";
    }
    if (undivided) {
        out += "words: " + solver::readingInWords(text, reading.key) + "\n";
    }
    if (withScore) {
        out += scoreLine(reading.score);
    }
    return out;
}

} // namespace

SolveReport reportSolve(const std::string& text, const std::string& shownName,
                        const SolveOptions& options, const solver::Result& result) {
    SolveReport report;
    if (result.outcome == solver::Outcome::NoLetters) {
        report.notes.push_back(shownName + " holds no letters to solve");
        report.status = 1;
        return report;
    }
    for (const solver::DroppedPair& pair : result.dropped) {
        report.notes.push_back(std::string("dropped ") + pair.cipher + "=" + pair.plain + ": " +
                               dropReason(pair));
    }
    if (result.readings.empty()) {
        report.notes.push_back("the time limit of " + std::to_string(options.timeLimitMs) +
                               " ms ended the search before it reached any reading; give a "
                               "longer --time-limit");
        report.status = noReadingInTime;
        return report;
    }
    if (result.outcome == solver::Outcome::TimeUp) {
        report.notes.push_back(
            "the time limit ended the search; a longer one may find a better reading");
    }
    for (std::size_t i = 0; i < result.readings.size(); ++i) {
        if (i > 0) {
            report.readings += "\n";
        }
        report.readings += readingText(text, result.readings[i], result.undivided, options.top > 0,
                                       options.keyed);
    }
    return report;
}

} // namespace keywright
