#include "keywright/tui/solver_outcome.h"

#include "keywright/tui/reading_choice.h"
#include "solver/doubtful_letters.h"

#include <string>

namespace tui {
namespace {

// The longest message that the status line of an 80-column window shows whole.
constexpr std::size_t statusFits = 64;

std::string droppedText(const solver::Result& result) {
    if (result.dropped.empty()) {
        return "";
    }
    std::string text = "; dropped to find a reading:";
    for (const solver::DroppedPair& pair : result.dropped) {
        text += std::string(" ") + pair.cipher + "=" + pair.plain;
    }
    return text;
}

// "your M=t, Q=x (the reading has M=i, Q=e)"; when that would not fit after lead, the
// shorter "your M=t Q=x (the reading has i e)".
std::string contradictedText(const std::string& lead,
                             const std::vector<ContradictedLetter>& letters) {
    std::string yours;
    std::string reading;
    std::string yoursShort;
    std::string readingShort;
    for (const ContradictedLetter& letter : letters) {
        const std::string separator = yours.empty() ? "" : ", ";
        const std::string space = yours.empty() ? "" : " ";
        yours += separator + letter.cipher + "=" + letter.yours;
        reading += separator + letter.cipher + "=" + letter.reading;
        yoursShort += space + letter.cipher + "=" + letter.yours;
        readingShort += space + letter.reading;
    }
    const std::string full = lead + "your " + yours + " (the reading has " + reading + ")";
    if (full.size() <= statusFits) {
        return full;
    }
    return lead + "your " + yoursShort + " (the reading has " + readingShort + ")";
}

// Marks the letters of the taken reading that the solver is unsure of (its fixed letters are
// sure); returns "; unsure: K=k (or v: lively)" for the status line, or nothing.
std::string markDoubts(WorkbenchState& state, const SolverOutcome& outcome,
                       const ReadingChoice& choice, const solver::Result& result) {
    std::array<char, model::alphabetSize> fixed{};
    if (choice.source == ReadingSource::Fixed) {
        for (std::size_t i = 0; i < fixed.size(); ++i) {
            fixed[i] = outcome.keyAtStart[i] == noLetter ? 0 : outcome.keyAtStart[i];
        }
    }
    const std::vector<solver::DoubtfulLetter> doubts = solver::doubtfulLetters(
        outcome.text, choice.reading->key, fixed, result.undivided, result.alternatives);
    state.doubtful = {};
    for (const solver::DoubtfulLetter& doubt : doubts) {
        state.doubtful[static_cast<std::size_t>(doubt.cipher - 'A')] = doubt.given;
    }
    return doubts.empty() ? "" : "; unsure: " + solver::doubtsText(doubts);
}

// The choice between the two runs' best readings.
ReadingChoice chooseFrom(const SolverOutcome& outcome) {
    const auto best = [](const solver::Result& result) {
        return result.readings.empty() ? nullptr : &result.readings.front();
    };
    return chooseReading(outcome.keyAtStart, best(outcome.fixed),
                         outcome.free ? best(*outcome.free) : nullptr);
}

void applyHint(WorkbenchState& state, const SolverOutcome& outcome, const ReadingChoice& choice,
               const solver::Result& result, const std::string& timeUp) {
    const char cipher = outcome.wish.hintLetter;
    const std::size_t at = cipher - 'A';
    const char plain = choice.reading->key[at];
    if (plain == 0) {
        setStatus(state, "The solver has no letter for " + std::string(1, cipher));
        return;
    }
    // The cursor letter's own hand letter is said beside the hint; the others after it.
    const char yours = state.key[at];
    std::vector<ContradictedLetter> elsewhere;
    for (const ContradictedLetter& letter : choice.contradicted) {
        if (letter.cipher != cipher) {
            elsewhere.push_back(letter);
        }
    }
    const std::string against =
        elsewhere.empty() ? "" : contradictedText("; it contradicts ", elsewhere);
    const std::string solverDropped =
        choice.source == ReadingSource::Fixed ? droppedText(result) : "";
    const std::string unsure = markDoubts(state, outcome, choice, result);
    if (yours == plain) {
        setStatus(state, std::string("The solver agrees: ") + cipher + " is " + plain + unsure +
                             against + solverDropped);
        return;
    }
    Key after = state.key;
    const Assignment assignment = assignLetter(after, cipher, plain);
    changeKey(state, after);
    std::string text = std::string("Hint: ") + cipher + " is " + plain;
    if (yours != noLetter) {
        text += std::string(", not your ") + yours;
    }
    if (assignment.takenFrom != 0) {
        text += std::string(" (taken from ") + assignment.takenFrom + ")";
    }
    setStatus(state, text + timeUp + unsure + against + solverDropped);
}

} // namespace

void applySolverOutcome(WorkbenchState& state, const SolverOutcome& outcome) {
    const bool hint = outcome.wish.aim == SolverAim::Hint;
    const ReadingChoice choice = chooseFrom(outcome);
    if (state.key != outcome.keyAtStart) {
        setStatus(state, std::string("The key changed while the solver worked: press ") +
                             (hint ? "Ctrl-T" : "Ctrl-X") + " again");
        return;
    }
    if (choice.reading == nullptr) {
        // A search cut short before it reached a reading has none to give: the key stays.
        const bool timeUp = outcome.fixed.outcome == solver::Outcome::TimeUp ||
                            (outcome.free && outcome.free->outcome == solver::Outcome::TimeUp);
        setStatus(state,
                  timeUp ? "The solver reached no reading in the time; the key is unchanged"
                         : "The solver found no reading",
                  true);
        return;
    }
    const solver::Result& result =
        choice.source == ReadingSource::Fixed ? outcome.fixed : *outcome.free;
    const std::string timeUp =
        result.outcome == solver::Outcome::TimeUp ? " (the best found in the time)" : "";
    if (hint) {
        applyHint(state, outcome, choice, result, timeUp);
        return;
    }
    const std::array<char, model::alphabetSize>& reading = choice.reading->key;
    Key after = emptyKey();
    for (std::size_t i = 0; i < after.size(); ++i) {
        after[i] = reading[i] == 0 ? noLetter : reading[i];
    }
    if (!isValidKey(after)) {
        setStatus(state, "The solver's key gives a plain letter twice; it is not taken", true);
        return;
    }
    changeKey(state, after);
    const std::string unsure = markDoubts(state, outcome, choice, result);
    if (!choice.contradicted.empty()) {
        setStatus(state,
                  contradictedText("Solved; dropped ", choice.contradicted) + timeUp + unsure);
        return;
    }
    // The doubts matter more than the reminder of Ctrl-Z, which they leave no room for.
    const std::string done =
        unsure.empty() ? "Solved: the key from the solver, Ctrl-Z takes it back" : "Solved";
    setStatus(state, done + timeUp + unsure + droppedText(result));
}

} // namespace tui
