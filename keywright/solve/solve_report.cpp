/*
 * Puts a solver's result into words: the readings as one text, the notes as separate lines, and a
 * status. reportSolve returns early, with a note, where there is no reading to show; otherwise it
 * appends the readings in the result's order. readingText builds one reading line by line and
 * leaves out the lines that do not apply. Nothing is printed here: the caller gets it all in the
 * SolveReport.
 */
#include "keywright/solve/solve_report.h"

#include "keywright/solve/keyword_lines.h"
#include "model/letters.h"
#include "solver/doubtful_letters.h"

#include <cstdio>

namespace solve {

namespace {

// A letter's place in the key stands for its cipher letter, so a free one must still take up a
// place: 'e' for A, nothing for B and 't' for C begin the line with "key: e.t".
std::string keyLine(const std::array<char, model::alphabetSize>& key) {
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

// unsure: the reading's doubtful letters as the line says them, or empty for none.
std::string readingText(const std::string& text, const solver::Reading& reading, bool undivided,
                        bool withScore, std::optional<solver::KeyedKind> keyed,
                        const std::string& unsure) {
    std::string out = solver::decipher(text, reading.key);
    // The key line must start on a line of its own, so a missing line break is added; a text that
    // already ends in one gets no second.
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
    if (!unsure.empty()) {
        out += "unsure: " + unsure + "\n";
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
    // Noted before the check for readings, so that a search that reached none in its time still
    // tells which pairs were dropped.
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
        // The separator goes before each reading but the first: three readings have two empty
        // lines between them and none at the end.
        if (i > 0) {
            report.readings += "\n";
        }
        // The best reading says where it may be wrong; the others are its alternatives.
        const std::string unsure = i == 0 ? solver::doubtsText(solver::doubtfulLetters(
                                                text, result.readings[i].key, options.fixed,
                                                result.undivided, result.alternatives))
                                          : "";
        // Whether the words line appears follows the result's undivided, not the option of the
        // same name.
        report.readings += readingText(text, result.readings[i], result.undivided, options.top > 0,
                                       options.keyed, unsure);
    }
    return report;
}

} // namespace solve
