/*
 * Turns the keyed alphabets that fit a key into text, one line each up to mostKeywordLines, with a
 * last line that counts the rest.
 */
#include "keywright/solve/keyword_lines.h"

namespace solve {

namespace {

std::string keyText(const solver::PlainKey& key) {
    std::string text;
    for (const char plain : key) {
        // A place with no plain letter holds 0 and is shown as '.', which keeps the other letters
        // at their positions.
        text += plain == 0 ? '.' : plain;
    }
    return text;
}

std::string keywordLine(const solver::KeyedFit& fit, const solver::PlainKey& key) {
    std::string line = std::string("keyword: ") + solver::keyedKindName(fit.kind) + " ";
    // With no listed word to name, the fit's own keyword is shown, and for K4 the cipher keyword
    // after a slash.
    if (fit.words.empty()) {
        line += fit.keyword;
        if (fit.kind == solver::KeyedKind::K4) {
            line += "/" + fit.cipherKeyword;
        }
        line += " (no word of the lists; ";
    } else {
        for (std::size_t i = 0; i < fit.words.size(); ++i) {
            line += (i > 0 ? " or " : "") + fit.words[i];
        }
        line += " (";
    }
    line += fit.kind == solver::KeyedKind::K4
                ? "alphabets " + fit.alphabet + "/" + fit.cipherAlphabet
                : "alphabet " + fit.alphabet;
    if (fit.shift != 0) {
        line += ", shift " + std::to_string(fit.shift);
    }
    // Left out when the fit's key equals the reading's, because it would add nothing.
    if (fit.key != key) {
        line += "; key in full " + keyText(fit.key);
    }
    return line + ")";
}

} // namespace

std::vector<std::string> keywordLines(const solver::PlainKey& key,
                                      std::optional<solver::KeyedKind> only) {
    std::vector<std::string> lines;
    const std::vector<solver::KeyedFit> fits =
        solver::keyedFits(key, solver::KeywordList::builtIn(), only);
    for (std::size_t i = 0; i < fits.size() && i < mostKeywordLines; ++i) {
        lines.push_back(keywordLine(fits[i], key));
    }
    // Five fits give three keyword lines and then one that says "and 2 more".
    if (fits.size() > mostKeywordLines) {
        lines.push_back("keyword: and " + std::to_string(fits.size() - mostKeywordLines) +
                        " more alphabets that the key cannot tell apart");
    }
    return lines;
}

} // namespace solve
