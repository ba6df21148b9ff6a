// Fuzzes the browser face's JSON interface with request bodies and query values: the input's
// first byte picks the route, the rest is the body (or the query's value). "@ID@" in it stands
// for the id of the puzzle the target opened. Every answer must be one of the interface's
// statuses, an error must say why in JSON, and the server must go on answering.
#include "keywright/web/web_app.h"
#include "solver/solve.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <unistd.h>

namespace {

using web::KeptKey;
using web::KeptRead;

class MemoryStore : public web::SessionStore {
  public:
    KeptRead read(std::string_view text, KeptKey& kept) override {
        const std::lock_guard lock(mutex_);
        const auto found = kept_.find(std::string(text));
        if (found == kept_.end()) {
            return KeptRead::None;
        }
        kept = found->second;
        return KeptRead::Found;
    }
    bool write(std::string_view text, const KeptKey& kept, std::string&) override {
        const std::lock_guard lock(mutex_);
        kept_[std::string(text)] = kept;
        return true;
    }
    std::string describe() const override { return "in memory"; }

  private:
    std::mutex mutex_;
    std::map<std::string, KeptKey> kept_;
};

struct Route {
    const char* method;
    const char* path;
    const char* query; // the query field the input fills, or null for a body
};

constexpr std::array<Route, 11> routes = {{
    {"POST", "/api/open", nullptr},
    {"POST", "/api/key", nullptr},
    {"POST", "/api/candidates", nullptr},
    {"POST", "/api/solve", nullptr},
    {"POST", "/api/cancel", nullptr},
    {"GET", "/api/puzzle", "id"},
    {"GET", "/api/report", "name"},
    {"GET", "/api/run", "run"},
    {"GET", "/api/export", "id"},
    {"GET", "/api/puzzles", nullptr},
    {"POST", "/api/nothing", nullptr},
}};

struct Fixture {
    Fixture() {
        // The solver's language model is built on first use and lives to the end of the
        // program: built before the app, it is there until the app's solves have stopped.
        solver::Request warmUp;
        warmUp.text = "AB";
        solver::solve(warmUp);
        char folder[] = "/tmp/keywright-fuzz-XXXXXX";
        if (::mkdtemp(folder) == nullptr) {
            std::abort();
        }
        std::ofstream(std::string(folder) + "/franklin.txt")
            << "NJZCM BV RNE JOE NJZCM BV ZKUN, QJDNU J QJO SNJCBSM, HNJCBSM JOE HKUN.\n";
        std::ofstream(std::string(folder) + "/05.dct") << "EARLY\nHEAVY\nWORLD\n";
        web::WebSettings settings;
        settings.folder = folder;
        settings.token = "token";
        settings.port = 1;
        settings.solving.workers = 1;
        settings.solving.timeLimitMs = 20;
        app = std::make_unique<web::WebApp>(settings, store);
        const auto opened =
            app->respond(request("POST", "/api/open", R"({"name":"franklin.txt"})"));
        id = nlohmann::json::parse(opened.body)["id"];
    }

    static web::WebRequest request(const char* method, const char* path, std::string body) {
        web::WebRequest r;
        r.method = method;
        r.path = path;
        r.host = "127.0.0.1:1";
        r.token = "token";
        r.body = std::move(body);
        return r;
    }

    MemoryStore store;
    std::unique_ptr<web::WebApp> app;
    std::string id;
};

std::string withId(std::string text, const std::string& id) {
    for (std::size_t at = text.find("@ID@"); at != std::string::npos; at = text.find("@ID@", at)) {
        text.replace(at, 4, id);
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    if (size == 0) {
        return 0;
    }
    const Route& route = routes[data[0] % routes.size()];
    const std::string input =
        withId(std::string(reinterpret_cast<const char*>(data + 1), size - 1), fixture.id);
    auto request = Fixture::request(route.method, route.path, route.query ? "" : input);
    if (route.query != nullptr) {
        request.query[route.query] = input;
        request.query["id"] = std::string(route.query) == "id" ? input : fixture.id;
    }
    const auto response = fixture.app->respond(request);
    switch (response.status) {
    case 200:
    case 400:
    case 403:
    case 404:
    case 405:
    case 409:
    case 413:
    case 422:
    case 503:
        break;
    default:
        std::abort();
    }
    if (response.contentType == "application/json") {
        const auto answer = nlohmann::json::parse(response.body, nullptr, false);
        if (answer.is_discarded() || (response.status != 200 && response.status != 409 &&
                                      response.status != 422 && !answer.contains("error"))) {
            std::abort();
        }
    }
    // The server goes on: a plain request right after is answered as ever.
    if (fixture.app->respond(Fixture::request("GET", "/api/puzzles", "")).status != 200) {
        std::abort();
    }
    return 0;
}
