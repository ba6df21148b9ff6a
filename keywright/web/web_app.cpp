/*
 * Answers each HTTP request of the page and its JSON interface. respond() checks host and token,
 * then route() picks a static page or one of the handlers by path and method. The handlers share a
 * pattern: read the fields, find the puzzle, act on it and return JSON. Any of them may stop by
 * throwing a Refusal, which respond() turns into an error answer, so no handler builds its own.
 * Solves are only started here; they run in jobs_ and are followed by their number.
 */
#include "keywright/web/web_app.h"

#include "keywright/web/access_check.h"
#include "keywright/web/page_files.h"
#include "keywright/web/report_figures_json.h"
#include "model/letters.h"
#include "model/solution_export.h"
#include "model/word_search.h"
#include "platform/whole_file.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstring>
#include <string_view>
#include <unordered_set>

namespace web {
namespace {

using nlohmann::json;

constexpr int shortestListedWord = 2;
constexpr int longestListedWord = 18;
// The words of one candidate list sent at once; a list holds fewer in practice.
constexpr std::size_t candidatesSent = 5000;
// Stands for an unknown letter in the key text sent to the page, so the string keeps one character
// per cipher letter.
constexpr char keyBlank = '.';

// A request the interface cannot take: its status and the sentence that says why.
struct Refusal {
    // The HTTP status of the answer; the message becomes its "error" field.
    int status;
    std::string message;
};

// The puzzle size limit as the refusals name it, such as "1 MiB".
std::string puzzleLimitText() {
    return std::to_string(platform::wholeMebibytes(puzzleSizeLimit)) + " MiB";
}

// Puzzle texts and file names may hold bytes that are not valid UTF-8. The library's default would
// throw on them; this puts the replacement character in their place.
std::string dumped(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

WebResponse jsonResponse(int status, const json& value) {
    return {status, "application/json", dumped(value), {}};
}

WebResponse refusal(const Refusal& r) {
    return jsonResponse(r.status, {{"error", r.message}});
}

// Accepts only an object, because the field readers look members up by name. An empty body fails
// as invalid JSON, and a body such as [1] parses but is refused just after.
json parseBody(const std::string& body) {
    json parsed;
    try {
        parsed = json::parse(body);
    } catch (const json::parse_error& error) {
        throw Refusal{400, std::string("The request is not valid JSON: ") + error.what()};
    }
    if (!parsed.is_object()) {
        throw Refusal{400, "The request must be a JSON object"};
    }
    return parsed;
}

std::string stringField(const json& body, const char* field) {
    const auto found = body.find(field);
    // A field of the wrong type is treated like a missing one, so the conversion below cannot
    // throw.
    if (found == body.end() || !found->is_string()) {
        throw Refusal{400, std::string("The request needs \"") + field + "\" as a string"};
    }
    return found->get<std::string>();
}

std::uint64_t numberField(const json& body, const char* field) {
    const auto found = body.find(field);
    // Accepts 3 but not -1, 3.0 or "3": the JSON library marks only integers without a minus sign
    // as unsigned.
    if (found == body.end() || !found->is_number_unsigned()) {
        throw Refusal{400, std::string("The request needs \"") + field +
                               "\" as a whole number, 0 or more"};
    }
    return found->get<std::uint64_t>();
}

char letterField(const json& body, const char* field) {
    const std::string value = stringField(body, field);
    // The size test comes first, so an empty string is never indexed. The letter's case is left as
    // it was sent, and callers that need a capital convert it.
    if (value.size() != 1 || !model::isLetter(value[0])) {
        throw Refusal{400, std::string("\"") + field + "\" must be one letter A-Z"};
    }
    return value[0];
}

std::string queryField(const WebRequest& request, const char* field) {
    const auto found = request.query.find(field);
    // Only an absent field is refused; one that is present but empty is passed on to the caller.
    if (found == request.query.end()) {
        throw Refusal{400, std::string("The request needs ?") + field + "="};
    }
    return found->second;
}

std::uint64_t parseNumber(const std::string& text, const char* field) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12" passes, while "12x" stops early, "-1" does not parse as
    // unsigned and a number past 64 bits reports an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw Refusal{400, std::string("?") + field + "= must be a whole number"};
    }
    return value;
}

// Writes the table in its own order. If only its third entry is known, as e, the text begins "..e"
// and the rest are dots.
std::string keyText(const model::KeyTable& key) {
    std::string text;
    for (const char c : key) {
        text += c == model::unknownLetter ? keyBlank : c;
    }
    return text;
}

// The one form in which a puzzle's state is sent, used by opening, showing, changing and run
// answers alike, so the page can read them all the same way.
json viewJson(const PuzzleView& view) {
    return {{"id", view.id},           {"name", view.name},       {"key", keyText(view.key)},
            {"cursor", view.cursor},   {"version", view.version}, {"canUndo", view.canUndo},
            {"canRedo", view.canRedo}, {"message", view.message}, {"warning", view.warning}};
}

const char* runStateName(RunState state) {
    switch (state) {
    case RunState::Queued:
        return "queued";
    case RunState::Running:
        return "running";
    case RunState::Done:
        return "done";
    case RunState::Cancelled:
        return "cancelled";
    }
    return "";
}

KeyOp keyOp(const std::string& name) {
    static const std::pair<const char*, KeyOp> ops[] = {
        {"assign", KeyOp::Assign}, {"remove", KeyOp::Remove}, {"clear", KeyOp::Clear},
        {"undo", KeyOp::Undo},     {"redo", KeyOp::Redo},     {"word", KeyOp::Word}};
    for (const auto& [opName, op] : ops) {
        if (name == opName) {
            return op;
        }
    }
    // Reached when no name matched; the list in the message has to follow the table above.
    throw Refusal{400, "\"op\" must be one of assign, remove, clear, undo, redo, word"};
}

// A cipher word of the text as the word lists hold them: 2 to 18 letters, in capitals.
std::string cipherWord(const json& body) {
    std::string word = stringField(body, "word");
    // Length is checked before the letters, so "A" is refused for its size. The limits appear
    // again as text in the message.
    if (word.size() < static_cast<std::size_t>(shortestListedWord) ||
        word.size() > static_cast<std::size_t>(longestListedWord)) {
        throw Refusal{400, "The word lists hold words of 2 to 18 letters"};
    }
    for (char& c : word) {
        if (!model::isLetter(c)) {
            throw Refusal{400, "\"word\" must be letters A-Z only"};
        }
        c = model::upperCase(c);
    }
    return word;
}

// The export's file name as the attachment header carries it: the solution file's own name,
// with anything but letters, digits, '.', '-' and '_' (which could end the header's quoted
// name or split the header) made '_'.
std::string exportName(const Puzzle& puzzle) {
    std::string name = model::solutionFileName(puzzle.name());
    for (char& c : name) {
        // Works byte by byte, so the name keeps its length; a space or a quotation mark becomes
        // one '_'.
        const bool plain =
            model::isLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        c = plain ? c : '_';
    }
    return name;
}

} // namespace

// The store is an abstract class and so is held by reference: it must outlive the app. Building
// jobs_ starts the solver's threads.
WebApp::WebApp(const WebSettings& settings, SessionStore& store)
    : settings_(settings), folder_(settings.folder), store_(store), book_(store),
      jobs_(settings.solving) {}

WebResponse WebApp::respond(const WebRequest& request) {
    // A token in the header is preferred, and the query is looked at only when the header gave
    // none. That lets the printed address work in a browser, which cannot add a header to a typed
    // link.
    const auto given = request.query.find("token");
    const std::string_view token = !request.token.empty()         ? std::string_view(request.token)
                                   : given != request.query.end() ? std::string_view(given->second)
                                                                  : std::string_view();
    // Comes before any routing, so the static pages need the token as well as the interface does.
    switch (checkAccess(request.host, token, settings_.token, settings_.port)) {
    case Access::WrongHost:
        return {
            403, "text/plain", "Refused: this server answers only at 127.0.0.1 or localhost\n", {}};
    case Access::NoToken:
        return {403,
                "text/plain",
                "Refused: open the address that keywright serve printed, with its token\n",
                {}};
    case Access::Allowed:
        break;
    }
    try {
        return route(request);
    } catch (const Refusal& r) {
        // JSON library errors that a handler did not turn into a Refusal itself are answered with
        // 400 instead of leaving this method. Exceptions of other kinds are not caught here.
        return refusal(r);
    } catch (const json::exception& error) {
        return refusal(
            {400, std::string("The request does not fit the interface: ") + error.what()});
    }
}

WebResponse WebApp::page(const WebRequest& request) const {
    const auto file = pageFile(request.path == "/" ? "/index.html" : request.path);
    // The path is checked before the method, so a POST to an unknown page gets 404 and one to a
    // known page 405.
    if (!file) {
        return {404, "text/plain", "No such page\n", {}};
    }
    if (request.method != "GET" && request.method != "HEAD") {
        return {405, "text/plain", "Only GET\n", {}};
    }
    std::string body(file->body);
    // Works on a copy of the page, replacing each placeholder. The search resumes where the token
    // was just put in, so the loop ends only because the token does not contain the placeholder.
    for (std::size_t at = body.find(tokenPlaceholder); at != std::string::npos;
         at = body.find(tokenPlaceholder, at)) {
        body.replace(at, tokenPlaceholder.size(), settings_.token);
    }
    return {200, std::string(file->contentType), body, {}};
}

// The common way from an id to a puzzle. The shared pointer keeps the puzzle alive for as long as
// the handler, or a run it starts, holds it.
std::shared_ptr<Puzzle> WebApp::puzzleOf(const std::string& id) {
    auto puzzle = book_.find(id);
    if (!puzzle) {
        throw Refusal{404, "No puzzle of that id is open: open it again"};
    }
    return puzzle;
}

WebResponse WebApp::listPuzzles(const WebRequest&) {
    json list = json::array();
    for (const PuzzleEntry& entry : folder_.puzzles()) {
        list.push_back({{"name", entry.name}, {"size", entry.size}});
    }
    return jsonResponse(
        200,
        {{"folder", folder_.path().string()}, {"sessions", store_.describe()}, {"puzzles", list}});
}

std::string WebApp::readPuzzleFile(const std::string& name) const {
    std::filesystem::path file;
    const NameCheck check = folder_.resolve(name, file);
    // The name comes from the request, so it has to resolve to a place inside the folder before
    // anything is read. A missing file gives 404, every other failed check 403.
    if (check != NameCheck::Inside) {
        throw Refusal{check == NameCheck::Missing ? 404 : 403, nameCheckMessage(check, name)};
    }
    std::string bytes;
    int error = 0;
    // The limit is given to the reader, so an oversized file is reported as such and answered with
    // 413, apart from the failures that carry a system error.
    const auto read = platform::readWholeFile(file.string(), puzzleSizeLimit, bytes, error);
    if (read == platform::WholeFileOutcome::TooLarge) {
        throw Refusal{413, name + " is longer than a puzzle may be (" + puzzleLimitText() + ")"};
    }
    if (read != platform::WholeFileOutcome::Read) {
        throw Refusal{403, name + " cannot be read (" + std::strerror(error) + ")"};
    }
    return bytes;
}

WebResponse WebApp::openPuzzle(const WebRequest& request) {
    const json body = parseBody(request.body);
    std::string name;
    std::string bytes;
    // When both fields are sent, the text wins. A pasted puzzle has an empty name, which the
    // export later replaces with a phrase.
    if (body.contains("text")) {
        bytes = stringField(body, "text");
        // Pasted text is measured here because it does not go through readPuzzleFile(), which
        // applies the same limit to files.
        if (bytes.size() > puzzleSizeLimit) {
            throw Refusal{413,
                          "The text is longer than a puzzle may be (" + puzzleLimitText() + ")"};
        }
    } else {
        name = stringField(body, "name");
        bytes = readPuzzleFile(name);
    }
    const auto puzzle = book_.open(name, std::move(bytes));
    json answer = viewJson(puzzle->view());
    // Taken from the puzzle, since the local bytes were moved into the book.
    answer["text"] = puzzle->bytes();
    return jsonResponse(200, answer);
}

WebResponse WebApp::showPuzzle(const WebRequest& request) {
    const auto puzzle = puzzleOf(queryField(request, "id"));
    json answer = viewJson(puzzle->view());
    // Presence alone counts, so text=0 also brings the text. Without it a page that only refreshes
    // the key is spared the whole puzzle.
    if (request.query.contains("text")) {
        answer["text"] = puzzle->bytes();
    }
    return jsonResponse(200, answer);
}

WebResponse WebApp::changeKey(const WebRequest& request) {
    const json body = parseBody(request.body);
    const auto puzzle = puzzleOf(stringField(body, "id"));
    KeyChange change;
    change.op = keyOp(stringField(body, "op"));
    // The version the page last saw; it is how a change made against an outdated key is
    // recognised.
    change.version = numberField(body, "version");
    if (body.contains("cursor")) {
        change.cursor = numberField(body, "cursor");
    }
    // Only the fields the operation uses are demanded, so undo, redo and clear need nothing beyond
    // id, op and version.
    if (change.op == KeyOp::Assign || change.op == KeyOp::Remove) {
        change.cipher = model::upperCase(letterField(body, "cipher"));
    }
    if (change.op == KeyOp::Assign) {
        change.plain = letterField(body, "plain");
    }
    if (change.op == KeyOp::Word) {
        change.word = cipherWord(body);
        change.reading = stringField(body, "reading");
    }
    PuzzleView view;
    const ChangeOutcome outcome = puzzle->change(change, view);
    // The view is sent whatever the outcome, so a page answered with 409 also gets the current key
    // and version and can go on from there.
    json answer = viewJson(view);
    answer["changed"] = outcome == ChangeOutcome::Changed;
    // A change that was neither stale nor refused gives 200 even if the key stayed as it was;
    // "changed" tells the two apart.
    const int status = outcome == ChangeOutcome::Stale     ? 409
                       : outcome == ChangeOutcome::Refused ? 422
                                                           : 200;
    return jsonResponse(status, answer);
}

WebResponse WebApp::candidates(const WebRequest& request) {
    const json body = parseBody(request.body);
    const auto puzzle = puzzleOf(stringField(body, "id"));
    const std::string word = cipherWord(body);
    // Read together with the key and returned in the answer, so the page can tell which key the
    // words were fitted to.
    std::uint64_t version = 0;
    const model::KeyTable key = puzzle->key(version);
    // Lists are kept by word length, and the installed ones are passed along for use beside the
    // folder's own.
    const auto list = folder_.wordList(static_cast<int>(word.size()), settings_.installedWords);
    if (!list) {
        throw Refusal{404, "No word list for words of " + std::to_string(word.size()) + " letters"};
    }
    json words = json::array();
    // Entries are compared in capitals, so a list with both "the" and "The" sends THE once.
    std::unordered_set<std::string> offered;
    const auto outcome =
        model::forEachFittingEntry(list->c_str(), word.c_str(), key, [&](const char* entry) {
            std::string capitals = entry;
            for (char& c : capitals) {
                c = model::upperCase(c);
            }
            // The count is tested first, so once 5000 words are collected the set stops growing
            // too. The scan still runs to the end of the list, because the callback never asks it
            // to stop.
            if (words.size() < candidatesSent && offered.insert(capitals).second) {
                words.push_back(capitals);
            }
            return model::SearchStep::Continue;
        });
    // Tested after the search, since only the search finds out whether the file opens.
    if (outcome != model::SearchOutcome::Opened) {
        throw Refusal{404, "The word list " + list->filename().string() + " cannot be read"};
    }
    return jsonResponse(200, {{"word", word},
                              {"list", list->filename().string()},
                              {"version", version},
                              {"words", words}});
}

WebResponse WebApp::report(const WebRequest& request) {
    const auto puzzle = puzzleOf(queryField(request, "id"));
    std::uint64_t version = 0;
    const model::KeyTable key = puzzle->key(version);
    // An empty result means the name is not one of the reports, which is the only case answered
    // with 404 here apart from an unknown puzzle.
    const auto figures = reportFigures(queryField(request, "name"), puzzle->statistics(), key);
    if (!figures) {
        throw Refusal{404, "No report of that name: ideas, total, all, first, last, single, "
                           "vowels or data"};
    }
    return jsonResponse(200, *figures);
}

WebResponse WebApp::startSolve(const WebRequest& request) {
    const json body = parseBody(request.body);
    const auto puzzle = puzzleOf(stringField(body, "id"));
    const std::string aim = stringField(body, "aim");
    if (aim != "hint" && aim != "solve") {
        throw Refusal{400, "\"aim\" must be hint or solve"};
    }
    // The letter is required for a hint only. A solve ignores any that was sent and passes 0.
    const char letter = aim == "hint" ? model::upperCase(letterField(body, "letter")) : 0;
    std::uint64_t id = 0;
    // Returns as soon as the run is queued, and the page then asks for its state by the number in
    // the answer. When the queue is full nothing has been recorded, so the same request can simply
    // be sent again.
    if (jobs_.start(puzzle, aim == "hint" ? SolveAim::Hint : SolveAim::Solve, letter, id) ==
        StartOutcome::Busy) {
        throw Refusal{503, "The solver has too many runs waiting: try again in a moment"};
    }
    return jsonResponse(200, {{"run", id}});
}

WebResponse WebApp::showRun(const WebRequest& request) {
    const auto view = jobs_.view(parseNumber(queryField(request, "run"), "run"));
    if (!view) {
        throw Refusal{404, "No run of that number is known"};
    }
    json answer = {
        {"run", view->id},      {"state", runStateName(view->state)}, {"message", view->message},
        {"taken", view->taken}, {"doubtful", view->doubtful},         {"unsure", view->unsure}};
    // Present only once the run has ended; a queued or running one has no puzzle to show yet.
    if (view->puzzle) {
        answer["puzzle"] = viewJson(*view->puzzle);
    }
    return jsonResponse(200, answer);
}

WebResponse WebApp::cancelRun(const WebRequest& request) {
    const json body = parseBody(request.body);
    // Succeeds for any run still remembered, even one already finished, where it changes nothing
    // in the result. The answer means the request was noted, not that the search has stopped.
    if (!jobs_.cancel(numberField(body, "run"))) {
        throw Refusal{404, "No run of that number is known"};
    }
    return jsonResponse(200, {{"cancelled", true}});
}

WebResponse WebApp::exportPuzzle(const WebRequest& request) {
    const auto puzzle = puzzleOf(queryField(request, "id"));
    std::uint64_t version = 0;
    const model::KeyTable key = puzzle->key(version);
    // The last member is the attachment's file name, which the other answers leave empty.
    return {200, "text/plain; charset=utf-8",
            model::solutionText(puzzle->name().empty() ? "the pasted puzzle" : puzzle->name(),
                                model::textLines(puzzle->bytes()), key),
            exportName(*puzzle)};
}

WebResponse WebApp::route(const WebRequest& request) {
    // Whatever lies outside "/api/" is a page, including "/api" without the final slash.
    if (!request.path.starts_with("/api/")) {
        return page(request);
    }
    using Handler = WebResponse (WebApp::*)(const WebRequest&);
    struct Route {
        const char* path;
        bool post; // else GET (or HEAD)
        Handler handler;
    };
    // A new handler needs only a line here. Paths are compared whole, so "/api/puzzle" and
    // "/api/puzzles" do not clash and their order is free.
    static constexpr Route routes[] = {
        {"/api/puzzles", false, &WebApp::listPuzzles},
        {"/api/open", true, &WebApp::openPuzzle},
        {"/api/puzzle", false, &WebApp::showPuzzle},
        {"/api/key", true, &WebApp::changeKey},
        {"/api/candidates", true, &WebApp::candidates},
        {"/api/report", false, &WebApp::report},
        {"/api/solve", true, &WebApp::startSolve},
        {"/api/run", false, &WebApp::showRun},
        {"/api/cancel", true, &WebApp::cancelRun},
        {"/api/export", false, &WebApp::exportPuzzle},
    };
    for (const Route& r : routes) {
        if (request.path != r.path) {
            continue;
        }
        // HEAD is taken wherever GET is. A known path with the wrong method gives 405 and names
        // the right one, while an unknown path falls through to the 404 below.
        const bool fits =
            r.post ? request.method == "POST" : request.method == "GET" || request.method == "HEAD";
        if (!fits) {
            throw Refusal{405,
                          std::string("Use ") + (r.post ? "POST" : "GET") + " for " + request.path};
        }
        return (this->*r.handler)(request);
    }
    throw Refusal{404, "No such part of the interface: " + request.path};
}

} // namespace web
