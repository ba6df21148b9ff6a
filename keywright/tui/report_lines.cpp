// The lines of each report, from the model's figures for the state's text and key.
#include "keywright/tui/report_panel.h"
#include "keywright/tui/workbench_state.h"
#include "model/english.h"
#include "model/letters.h"
#include "model/report_figures.h"

#include <array>
#include <cstdio>
#include <string>

namespace tui {
namespace {

constexpr int columnGap = 3;
constexpr double ideasTolerance = 1.0; // percentage points, as solvara's Ideas

std::string countAndPercent(model::Count count, model::Count total) {
    char text[64];
    model::formatCountAndPercent(text, sizeof text, count, total);
    return text;
}

// A panel of a line that says what the entries are, then the entries in columns.
ReportPanel entryPanel(const char* title, const char* lead, const std::vector<std::string>& entries,
                       int width) {
    ReportPanel panel{title, {}};
    if (lead != nullptr) {
        panel.lines.emplace_back(lead);
    }
    // The vector returned here belongs to this loop alone, so its strings can be moved out instead
    // of copied.
    for (std::string& line : arrangeInColumns(entries, width, columnGap)) {
        panel.lines.push_back(std::move(line));
    }
    return panel;
}

ReportPanel ideas(const WorkbenchState& state, int width) {
    const model::LetterStatistics& s = state.statistics;
    // One column per cipher letter, in alphabet order, so index i below means the same letter in
    // columns and in state.key. An assigned letter reads "A = e", one without candidates "B  -",
    // and one with two of them "C  t a".
    const auto columns = model::ideasCandidates(model::englishFrequency, s.letterCount,
                                                s.letterTotal, ideasTolerance, state.key);
    std::vector<std::string> entries;
    for (int i = 0; i < model::alphabetSize; ++i) {
        std::string entry(1, static_cast<char>('A' + i));
        const model::IdeasColumn& column = columns[i];
        if (column.assigned) {
            entry += " = ";
            entry += state.key[i];
        } else if (column.count == 0) {
            // Two blanks put the dash where the first candidate would stand, so both kinds of
            // entry line up.
            entry += "  -";
        } else {
            entry += " ";
            for (int k = 0; k < column.count; ++k) {
                entry += ' ';
                entry += column.candidates[k];
            }
        }
        entries.push_back(entry);
    }
    return entryPanel("F1 Ideas: plain letters as common in English as each cipher letter here",
                      "Within one point of the cipher letter's share, not in the key yet:", entries,
                      width);
}

ReportPanel total(const WorkbenchState& state, int width) {
    const model::LetterStatistics& s = state.statistics;
    std::vector<std::string> entries;
    for (int i = 0; i < model::alphabetSize; ++i) {
        // A letter that does not occur gets its entry too, so the panel has the same number of
        // entries whatever the text.
        entries.push_back(std::string(1, static_cast<char>('A' + i)) + " " +
                          countAndPercent(s.letterCount[i], s.letterTotal));
    }
    return entryPanel("F2 Total: all letters in alphabetical order", nullptr, entries, width);
}

// One of the four frequency lists: which statistic it shows, and beside which English order.
struct RankedList {
    const char* title;
    // These three are pointers to members: they name a field of LetterStatistics without holding
    // data, so one constant table serves any state's statistics.
    model::CountArray model::LetterStatistics::*counts;
    model::OrderArray model::LetterStatistics::*order;
    model::Count model::LetterStatistics::*total;
    // Read at every index below alphabetSize, so it must hold at least that many characters,
    // commonest letter first.
    const char* english;
    // The panel's only line when the list's total is zero.
    const char* whenEmpty;
};

using S = model::LetterStatistics;
// reportPanel picks these by index, 0 to 3, so a change of order here needs the same change there.
constexpr RankedList rankedLists[] = {
    {"F3 All: letters by frequency", &S::sortedLetterCount, &S::letterOrder, &S::letterTotal,
     model::englishLetterOrder, "The text has no letters."},
    {"F4 First: first letters of words by frequency", &S::firstCount, &S::firstOrder,
     &S::firstTotal, model::englishFirstLetterOrder, "The text has no words."},
    {"F5 Last: last letters of words by frequency", &S::lastCount, &S::lastOrder, &S::lastTotal,
     model::englishLastLetterOrder, "The text has no words."},
    {"F6 Single: one-letter words by frequency", &S::singleCount, &S::singleOrder, &S::singleTotal,
     model::englishSingleWordOrder, "There were no one letter words!"},
};

ReportPanel ranked(const WorkbenchState& state, const RankedList& list, int width) {
    const model::LetterStatistics& s = state.statistics;
    // Member access binds tighter than .*, so this reads the field of s that list.total points to.
    const model::Count total = s.*list.total;
    if (total == 0) {
        // Leaves before any share is worked out, so the total that countAndPercent gets below is
        // not zero.
        return {list.title, {list.whenEmpty}};
    }
    const auto figures = model::rankedFigures(s.*list.counts, s.*list.order, total);
    std::vector<std::string> entries;
    for (int i = 0; i < model::alphabetSize; ++i) {
        const model::RankedFigure& figure = figures[i];
        // The two letters in an entry share only their place: the one at index 0 is the commonest
        // here, and beside it stands the commonest in English. It is a comparison, not a proposed
        // key.
        entries.push_back(std::string(1, figure.letter) + " " +
                          countAndPercent(figure.count, total) + " " + list.english[i]);
    }
    return entryPanel(list.title,
                      "Commonest first; beside each, the letter of that place in English:", entries,
                      width);
}

ReportPanel vowels(const WorkbenchState& state, int width) {
    const model::LetterStatistics& s = state.statistics;
    const model::VowelSeparation figures =
        model::vowelSeparation(s.markedLetter, s.beforeMarked, s.afterMarked);
    ReportPanel panel{"F7 Vowels: possible consonants and vowels", {}};
    std::vector<std::string> consonants;
    for (int i = 0; i < figures.consonantCount; ++i) {
        consonants.emplace_back(1, figures.consonants[i]);
    }
    std::string line = "Possible consonants:";
    for (const std::string& letter : consonants) {
        // A letter takes two columns, a blank and itself. The label is 20 wide, so at width 40 ten
        // letters fill the line exactly and the eleventh starts a new one, indented to stand under
        // the first.
        if (static_cast<int>(line.size() + 2) > width) {
            panel.lines.push_back(line);
            line = "                    ";
        }
        line += " " + letter;
    }
    // The loop pushes only lines that are full, so the last one is added here; without consonants
    // it is the bare label.
    panel.lines.push_back(line);
    panel.lines.push_back("Possible vowels, how often each stands before | after a consonant:");
    std::vector<std::string> entries;
    for (int i = 0; i < figures.vowelCount; ++i) {
        const model::VowelFigure& vowel = figures.vowels[i];
        char text[64];
        // Counts are right-aligned in three places, so 12 before and 7 after give "E  12 |   7". A
        // count over 999 makes its entry wider, and arrangeInColumns then widens the columns to
        // match.
        std::snprintf(text, sizeof text, "%c %3lld | %3lld", vowel.letter,
                      static_cast<long long>(vowel.before), static_cast<long long>(vowel.after));
        entries.emplace_back(text);
    }
    for (std::string& entry : arrangeInColumns(entries, width, columnGap)) {
        panel.lines.push_back(std::move(entry));
    }
    return panel;
}

// Words separated by two blanks, count to a line.
template <std::size_t n>
void wordLines(const std::array<const char*, n>& words, std::size_t perLine,
               std::vector<std::string>& lines) {
    // perLine must be above zero, or i would never advance. The inner test against n cuts the last
    // line short: 25 words at 12 to a line give lines of 12, 12 and 1.
    for (std::size_t i = 0; i < n; i += perLine) {
        std::string line;
        for (std::size_t k = i; k < i + perLine && k < n; ++k) {
            line += (line.empty() ? "" : "  ") + std::string(words[k]);
        }
        lines.push_back(line);
    }
}

// Takes neither state nor width, as its tables come from the model's constants and are the same
// for any text.
ReportPanel data() {
    ReportPanel panel{"F8 Data: the commonest short words and a vowel table", {}};
    // Refers to the panel's own lines, so what is added through it is in the panel returned at the
    // end.
    std::vector<std::string>& lines = panel.lines;
    lines.push_back("The commonest TWO letter words (in order of appearance) are :");
    wordLines(model::commonTwoLetterWords, 12, lines);
    std::string shapes = "All of the form  ";
    for (const char* shape : model::twoLetterWordShapes) {
        shapes += std::string("  ") + shape;
    }
    lines.push_back(shapes);
    lines.push_back("");
    lines.push_back("The commonest THREE letter words (in order of appearance) are :");
    wordLines(model::commonThreeLetterWords, 11, lines);
    lines.push_back("");
    lines.push_back("Successive Vowel Frequency Table");
    std::string header = " ";
    for (int k = 0; k < 6; ++k) {
        // Six blanks and the vowel make a column of 7, the width that %7.1f gives the figures
        // below; the two must change together. The single blank at the start stands over the row's
        // own letter.
        header += std::string(6, ' ') + model::tableVowels[k];
    }
    lines.push_back(header);
    for (int row = 0; row < 6; ++row) {
        std::string line(1, model::tableVowels[row]);
        for (int k = 0; k < 6; ++k) {
            char value[16];
            std::snprintf(value, sizeof value, "%7.1f",
                          static_cast<double>(model::successiveVowelShare[row][k]));
            line += value;
        }
        lines.push_back(line);
    }
    return panel;
}

} // namespace

ReportPanel reportPanel(const WorkbenchState& state, Report report, int width) {
    switch (report) {
    case Report::Ideas:
        // Panels are built afresh on each call and nothing is kept, so a report follows a changed
        // key without being told.
        return ideas(state, width);
    case Report::Total:
        return total(state, width);
    case Report::All:
        return ranked(state, rankedLists[0], width);
    case Report::First:
        return ranked(state, rankedLists[1], width);
    case Report::Last:
        return ranked(state, rankedLists[2], width);
    case Report::Single:
        return ranked(state, rankedLists[3], width);
    case Report::Vowels:
        return vowels(state, width);
    case Report::Data:
        return data();
    }
    // Reached only by a value that is none of the enumerators. With no default case, a compiler
    // can warn when a new report is left out of the switch.
    return {};
}

} // namespace tui
