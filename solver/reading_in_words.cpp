/*
 * Writes a text as its key reads it, with spaces where the cheapest split starts its words; marks
 * stay, the text's own white space goes. One pass gathers the plain letters for the split, and a
 * second walks the text again, counting letters to meet the split's starts.
 */
#include "solver/letters.h"

#include "model/letters.h"
#include "solver/reading_cost.h"
#include "solver/solve.h"

#include <vector>

namespace solver {

namespace {

bool isLineSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// True when text[at] is a letter right after an apostrophe that follows a letter.
bool followsApostrophe(const std::string& text, std::size_t at) {
    return at >= 2 && text[at - 1] == '\'' && letterIndex(text[at - 2]) >= 0;
}

} // namespace

std::string readingInWords(const std::string& text,
                           const std::array<char, model::alphabetSize>& key) {
    std::vector<std::uint8_t> plain;
    for (const char c : text) {
        const int letter = letterIndex(c);
        if (letter >= 0) {
            const char p = key[static_cast<std::size_t>(letter)];
            // A letter the key leaves open is split as an a (0), so that plain keeps one entry per
            // letter and the starts stay in step.
            plain.push_back(p >= 'a' && p <= 'z' ? static_cast<std::uint8_t>(p - 'a') : 0);
        }
    }
    std::vector<int> starts;
    pairedSplitCost(LanguageModel::get(), plain, &starts);

    std::string words;
    std::size_t letters = 0;
    std::size_t nextStart = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        const int letter = letterIndex(c);
        if (letter < 0) {
            if (!isLineSpace(c)) {
                words += c;
            }
            continue;
        }
        const bool startsWord =
            nextStart < starts.size() && static_cast<std::size_t>(starts[nextStart]) == letters;
        if (startsWord) {
            ++nextStart;
            // If the split takes it's as it and s, the s joins the apostrophe without a space.
            if (!words.empty() && words.back() != ' ' && !followsApostrophe(text, at)) {
                words += ' ';
            }
        }
        const char p = key[static_cast<std::size_t>(letter)];
        words += p == 0 ? '.' : p;
        ++letters;
    }
    return words;
}

} // namespace solver
