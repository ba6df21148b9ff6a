// The browser face's whole interface as one function of a request, apart from the sockets:
// the access check (token and host), the page's files and the JSON interface (see the
// browser face's documentation for every route). The HTTP server hands each request here;
// the tests and the fuzz target call it directly.
#pragma once

#include "keywright/web/puzzle_book.h"
#include "keywright/web/puzzle_folder.h"
#include "keywright/web/session_store.h"
#include "keywright/web/solve_jobs.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace web {

// The largest request body the server reads; a longer one is refused before it is read.
constexpr std::size_t requestBodyLimit = puzzleSizeLimit + 64 * 1024;

struct WebRequest {
    std::string method; // "GET", "POST", ...
    std::string path;   // without the query
    std::map<std::string, std::string> query;
    std::string host;  // the Host header
    std::string token; // the X-Keywright-Token header
    std::string body;
};

struct WebResponse {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    std::string attachment; // a file name: the browser saves the body under it
};

struct WebSettings {
    std::filesystem::path folder;         // DIR
    std::filesystem::path installedWords; // the starter lists
    std::string token;
    int port = 0;
    SolveSettings solving;
};

class WebApp {
  public:
    WebApp(const WebSettings& settings, SessionStore& store);

    WebResponse respond(const WebRequest& request);
    const std::string& token() const { return settings_.token; }
    // Tells the app the port it serves on, once the socket is bound.
    void setPort(int port) { settings_.port = port; }

  private:
    WebResponse route(const WebRequest& request);
    // The page's files, the token written into them.
    WebResponse page(const WebRequest& request) const;
    // One handler per route of the JSON interface.
    WebResponse listPuzzles(const WebRequest& request);
    WebResponse openPuzzle(const WebRequest& request);
    WebResponse showPuzzle(const WebRequest& request);
    WebResponse changeKey(const WebRequest& request);
    WebResponse candidates(const WebRequest& request);
    WebResponse report(const WebRequest& request);
    WebResponse startSolve(const WebRequest& request);
    WebResponse showRun(const WebRequest& request);
    WebResponse cancelRun(const WebRequest& request);
    WebResponse exportPuzzle(const WebRequest& request);

    std::shared_ptr<Puzzle> puzzleOf(const std::string& id);
    std::string readPuzzleFile(const std::string& name) const;

    WebSettings settings_;
    PuzzleFolder folder_;
    SessionStore& store_;
    PuzzleBook book_;
    SolveJobs jobs_;
};

} // namespace web
