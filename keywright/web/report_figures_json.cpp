/*
 * Builds the JSON of one report from the letter statistics; only the ideas report also looks at
 * the key. reportFigures picks the builder by name, and the four reports ranked by frequency share
 * one builder driven by a table. The model works out the figures, and the code here scales them
 * and gives them the field names the receiver reads. Nothing is kept between calls.
 */
#include "keywright/web/report_figures_json.h"

#include "model/english.h"
#include "model/letters.h"
#include "model/report_figures.h"

#include <string>

namespace web {
namespace {

using nlohmann::json;
using S = model::LetterStatistics;

constexpr double ideasTolerance = 1.0; // percentage points of difference in share

std::string letter(char c) {
    return std::string(1, c);
}

// The model counts in whole tenths of a percent, so 123 becomes 12.3 and no share has more than
// one decimal.
double percent(model::Count count, model::Count total) {
    return static_cast<double>(model::percentTenths(count, total)) / 10.0;
}

json ideas(const S& s, const model::KeyTable& key) {
    const auto columns = model::ideasCandidates(model::englishFrequency, s.letterCount,
                                                s.letterTotal, ideasTolerance, key);
    // Made as an array from the start, since a default json value is null and would stay so if no
    // row were added. The row lists here and below start the same way.
    json rows = json::array();
    for (int i = 0; i < model::alphabetSize; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const model::IdeasColumn& column = columns[at];
        // A braced list of pairs that each begin with a string becomes a JSON object, even with a
        // single pair as here.
        json row = {{"letter", letter(model::cipherLetterAt(i))}};
        // A row has either "plain" or "candidates", never both, so a reader can tell by the field
        // whether the letter is in the key. The candidates are cut at count and may be an empty
        // string.
        if (column.assigned) {
            row["plain"] = letter(key[at]);
        } else {
            row["candidates"] =
                std::string(column.candidates.data(), static_cast<std::size_t>(column.count));
        }
        rows.push_back(row);
    }
    return {{"title", "Ideas: plain letters as common in English as each cipher letter here"},
            {"lead", "Within one point of the cipher letter's share, not in the key yet"},
            {"rows", rows}};
}

// Every letter of the alphabet gets a row, also one that does not occur in the text.
json total(const S& s) {
    json rows = json::array();
    for (int i = 0; i < model::alphabetSize; ++i) {
        const auto at = static_cast<std::size_t>(i);
        rows.push_back({{"letter", letter(model::cipherLetterAt(i))},
                        {"count", s.letterCount[at]},
                        {"percent", percent(s.letterCount[at], s.letterTotal)},
                        {"english", static_cast<double>(model::englishFrequency[at])}});
    }
    return {{"title", "Total: all letters in alphabetical order"}, {"rows", rows}};
}

// One ranked report: its name and texts, and pointers to the members of the statistics it reads.
// The three pointers must belong to the same kind of count, or the shares would be taken of the
// wrong total. english needs a letter for each place of the alphabet, as ranked() indexes it that
// far.
struct RankedList {
    std::string_view name;
    const char* title;
    model::CountArray S::*counts;
    model::OrderArray S::*order;
    model::Count S::*total;
    const char* english;
    const char* whenEmpty;
};

// A further ranked report needs only a row here, as reportFigures searches this table by name.
constexpr RankedList rankedLists[] = {
    {"all", "All: letters by frequency", &S::sortedLetterCount, &S::letterOrder, &S::letterTotal,
     model::englishLetterOrder, "The text has no letters."},
    {"first", "First: first letters of words by frequency", &S::firstCount, &S::firstOrder,
     &S::firstTotal, model::englishFirstLetterOrder, "The text has no words."},
    {"last", "Last: last letters of words by frequency", &S::lastCount, &S::lastOrder,
     &S::lastTotal, model::englishLastLetterOrder, "The text has no words."},
    {"single", "Single: one-letter words by frequency", &S::singleCount, &S::singleOrder,
     &S::singleTotal, model::englishSingleWordOrder, "There were no one letter words!"},
};

json ranked(const S& s, const RankedList& list) {
    // Applies the member pointer to this text's statistics; for "first" it reads s.firstTotal.
    const model::Count total = s.*list.total;
    json report = {{"title", list.title}};
    // With nothing counted, the report has a title and "empty" but neither "lead" nor "rows", so a
    // reader must look for "empty" first. A text without one-letter words ends here for "single".
    if (total == 0) {
        report["empty"] = list.whenEmpty;
        return report;
    }
    const auto figures = model::rankedFigures(s.*list.counts, s.*list.order, total);
    json rows = json::array();
    for (int i = 0; i < model::alphabetSize; ++i) {
        const model::RankedFigure& figure = figures[static_cast<std::size_t>(i)];
        rows.push_back({{"letter", letter(figure.letter)},
                        {"count", figure.count},
                        {"percent", static_cast<double>(figure.tenths) / 10.0},
                        {"english", letter(list.english[i])}});
    }
    report["lead"] = "Commonest first; beside each, the letter of that place in English";
    report["rows"] = rows;
    return report;
}

json vowels(const S& s) {
    const model::VowelSeparation figures =
        model::vowelSeparation(s.markedLetter, s.beforeMarked, s.afterMarked);
    json vowelRows = json::array();
    // Only the first vowelCount entries are read, and likewise the first consonantCount letters
    // below. The consonants go out as one string, the vowels as rows, because each vowel has two
    // counts of its own.
    for (int i = 0; i < figures.vowelCount; ++i) {
        const model::VowelFigure& vowel = figures.vowels[static_cast<std::size_t>(i)];
        vowelRows.push_back(
            {{"letter", letter(vowel.letter)}, {"before", vowel.before}, {"after", vowel.after}});
    }
    return {{"title", "Vowels: possible consonants and vowels"},
            {"consonants", std::string(figures.consonants.data(),
                                       static_cast<std::size_t>(figures.consonantCount))},
            {"lead", "Possible vowels, how often each stands before and after a consonant"},
            {"vowels", vowelRows}};
}

// Takes no statistics: these tables are the same for every text.
json data() {
    json table = json::array();
    // The table goes out as an array of arrays, in the order of the model's rows and columns.
    for (const auto& row : model::successiveVowelShare) {
        json values = json::array();
        for (const float share : row) {
            values.push_back(static_cast<double>(share));
        }
        table.push_back(values);
    }
    return {{"title", "Data: the commonest short words and a vowel table"},
            {"twoLetterWords", model::commonTwoLetterWords},
            {"twoLetterShapes", model::twoLetterWordShapes},
            {"threeLetterWords", model::commonThreeLetterWords},
            {"vowels", model::tableVowels},
            {"successiveVowels", table}};
}

} // namespace

// Names must match exactly, in small letters. An unknown name gives no value at all, which differs
// from a report that has nothing to show: that one still has its title.
std::optional<json> reportFigures(std::string_view name, const S& statistics,
                                  const model::KeyTable& key) {
    if (name == "ideas") {
        return ideas(statistics, key);
    }
    if (name == "total") {
        return total(statistics);
    }
    for (const RankedList& list : rankedLists) {
        if (name == list.name) {
            return ranked(statistics, list);
        }
    }
    if (name == "vowels") {
        return vowels(statistics);
    }
    if (name == "data") {
        return data();
    }
    return std::nullopt;
}

} // namespace web
