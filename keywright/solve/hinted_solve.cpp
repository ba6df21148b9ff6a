/*
 * Picks the search and, when a crib is given, runs it once for each place tried. Without a crib
 * the request goes to the search as it stands. With one, each place adds its letters to the fixed
 * ones and gets an equal share of the time limit, and the result whose first reading scores
 * highest is returned with its place.
 */
#include "keywright/solve/hinted_solve.h"

#include "solver/cipher_layout.h"
#include "solver/keyed_search.h"

#include <algorithm>

namespace solve {

namespace {

// The free search's best reading gives way to a keyed alphabet's a letter or two away
// from it that scores nearly as well: keyed keys are far likelier than others.
void preferKeyed(const solver::Request& request, solver::Result& result) {
    if (result.readings.empty()) {
        return;
    }
    const std::optional<solver::Reading> near = solver::nearKeyedReading(
        request.text, result.readings.front(), result.undivided, solver::KeywordList::builtIn());
    if (near) {
        result.readings.insert(result.readings.begin(), *near);
        result.readings.resize(static_cast<std::size_t>(std::max(1, request.top)));
    }
}

solver::Result solveOnce(const solver::Request& request, const SolveOptions& options) {
    // The keyed search is already held to one keyed kind, so preferKeyed() serves the free search
    // alone.
    if (!options.keyed) {
        solver::Result result = solver::solve(request);
        preferKeyed(request, result);
        return result;
    }
    solver::KeyedRequest keyed;
    keyed.text = request.text;
    keyed.kind = *options.keyed;
    keyed.fixed = request.fixed;
    keyed.division = request.division;
    keyed.seed = request.seed;
    keyed.timeLimitMs = request.timeLimitMs;
    return solver::solveKeyed(keyed, solver::KeywordList::builtIn());
}

bool better(const solver::Result& a, const solver::Result& b) {
    // A result with no reading is never better, and one with a reading beats one without. Equal
    // scores are not better either, so the earlier place stays.
    if (a.readings.empty() || b.readings.empty()) {
        return !a.readings.empty();
    }
    return a.readings.front().score > b.readings.front().score;
}

} // namespace

HintedSolve solveAsAsked(const solver::Request& request, const SolveOptions& options) {
    HintedSolve solved;
    if (options.crib.empty()) {
        solved.result = solveOnce(request, options);
        return solved;
    }
    const solver::CipherLayout layout = solver::layoutCipher(request.text);
    const bool undivided =
        request.division == solver::Division::Undivided ||
        (request.division == solver::Division::Auto && solver::looksUndivided(layout));
    std::vector<solver::CribPlace> places =
        solver::cribPlaces(request.text, options.crib, request.fixed, undivided);
    if (places.empty()) {
        solved.outcome = HintedOutcome::CribFitsNone;
        return solved;
    }
    // Cut before the time is divided, so that places left out take no share of it.
    if (places.size() > mostCribPlaces) {
        places.resize(mostCribPlaces);
    }
    // With 2000 ms and 12 places each search gets 166 ms. The floor of 1 matters when places
    // outnumber milliseconds, since 5 / 12 would give 0.
    const int share = std::max(1, request.timeLimitMs / static_cast<int>(places.size()));
    bool first = true;
    for (const solver::CribPlace& place : places) {
        solver::Request tried = request;
        tried.fixed = solver::withCrib(request.fixed, place);
        tried.timeLimitMs = share;
        solver::Result result = solveOnce(tried, options);
        // The first result is taken even without readings, so that solved.result comes from a
        // search that ran.
        if (first || better(result, solved.result)) {
            solved.result = std::move(result);
            solved.crib = place;
            first = false;
        }
    }
    return solved;
}

} // namespace solve
