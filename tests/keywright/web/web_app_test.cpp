/*
 * Drives the web application directly, with no socket: a test builds a request, passes it to
 * respond() and checks the status, type and body. The fixture gives the application a temporary
 * puzzle folder and a store in memory, which counts writes and can be changed by hand as another
 * window would. Puzzle answers carry an id and a version that the next change must send back, so
 * the tests hand each answer on to the next call. Solves run on a worker and are polled until they
 * end.
 */
#include "keywright/web/report_figures_json.h"
#include "keywright/web/web_app.h"
#include "model/key.h"
#include "model/letters.h"
#include "tests/keywright/web/memory_store.h"
#include "tests/support/temp_file.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using nlohmann::json;
using web::WebApp;
using web::WebRequest;
using web::WebResponse;

constexpr int port = 8123;
constexpr const char* token = "5ecret5ecret5ecret";
// The port must match the one above, or the application would refuse the fixture's requests as
// meant for another host.
constexpr const char* host = "127.0.0.1:8123";
// NJZCM BV RNE: "EARLY TO BED" under the first example's key.
constexpr const char* franklin =
    "NJZCM BV RNE JOE NJZCM BV ZKUN, QJDNU J QJO SNJCBSM, HNJCBSM JOE HKUN.\n";

// Reads a file of the source tree byte for byte. A file that cannot be opened gives an empty
// string and no error, so a caller that depends on the text should check for that.
std::string sourceFile(const std::string& name) {
    std::ifstream in(std::string(KEYWRIGHT_SOURCE_DIR) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Sets up one application per test, so puzzles, keys and runs do not carry over from one test to
// another.
class WebAppTest : public ::testing::Test {
  protected:
    WebAppTest() {
        dir.write("franklin.txt", franklin);
        dir.write("secret.txt", "ZZZ\n");
        std::filesystem::create_directory(dir.path() + "/puzzles");
        dir.write("puzzles/franklin.txt", franklin);
        // The list has EARLY in two spellings and SMALL with its double L, so that the candidate
        // test can see a repeat and a misfit dropped.
        dir.write("puzzles/05.dct", "EARLY\nearly\nHEAVY\nSMALL\nWORLD\nABCDE\n");
        std::filesystem::create_symlink("../secret.txt", dir.path() + "/puzzles/link.txt");
        web::WebSettings settings;
        settings.folder = dir.path() + "/puzzles";
        settings.token = token;
        settings.port = port;
        // With a single worker a second run has to wait for the first, which the cancelling test
        // relies on.
        settings.solving.workers = 1;
        // Well under the 20 s that ended() waits, so a solve that uses its whole time is still
        // seen to finish.
        settings.solving.timeLimitMs = 3000;
        app = std::make_unique<WebApp>(settings, store);
    }

    // Sends the right host and token, so a refusal seen through this helper has some other cause.
    // Tests of access build their requests themselves.
    WebResponse call(const std::string& method, const std::string& path,
                     const std::string& body = "", std::map<std::string, std::string> query = {}) {
        WebRequest request;
        request.method = method;
        request.path = path;
        request.query = std::move(query);
        request.host = host;
        request.token = token;
        request.body = body;
        return app->respond(request);
    }
    // A null body is sent as an empty one. The answer is parsed whatever its status, so that a
    // test can look into a 409 or 422 as well; a body that is not JSON makes parse throw.
    json callJson(const std::string& method, const std::string& path, const json& body = nullptr,
                  std::map<std::string, std::string> query = {}, int status = 200) {
        const WebResponse response =
            call(method, path, body.is_null() ? "" : body.dump(), std::move(query));
        EXPECT_EQ(response.status, status) << path << " " << response.body;
        EXPECT_EQ(response.contentType, "application/json");
        return json::parse(response.body);
    }
    json open() { return callJson("POST", "/api/open", {{"name", "franklin.txt"}}); }
    // The run's state once it has ended, or as it stands after about 20 s.
    json ended(const json& run) {
        // 1000 polls 20 ms apart make the 20 s. A run still going then is returned as it is, and
        // the caller's check of its state fails.
        json state;
        for (int wait = 0; wait < 1000; ++wait) {
            state = callJson("GET", "/api/run", nullptr,
                             {{"run", std::to_string(run["run"].get<int>())}});
            if (state["state"] == "done" || state["state"] == "cancelled") {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return state;
    }
    // Puts the id and version of the given puzzle into the change. Handing in an older answer is
    // therefore the way to send a change from an old version.
    json key(const json& puzzle, json change, int status = 200) {
        change["id"] = puzzle["id"];
        change["version"] = puzzle["version"];
        return callJson("POST", "/api/key", change, {}, status);
    }

    // Members are destroyed in reverse order, so the application goes first, while the store and
    // folder it uses still exist.
    testing_support::TempDir dir;
    web_testing::MemoryStore store;
    std::unique_ptr<WebApp> app;
};

TEST_F(WebAppTest, WithoutTheTokenOrAtAnotherHostNothingIsAnsweredOrChanged) {
    const json puzzle = open();
    // The change itself is valid, so only the missing access can be the reason it is refused.
    const std::string change = json{
        {"id", puzzle["id"]},
        {"version", puzzle["version"]},
        {"op", "assign"},
        {"cipher", "N"},
        {"plain", "e"}}.dump();
    struct Case {
        std::string host;
        std::string header;
        std::map<std::string, std::string> query;
    };
    const Case refused[] = {
        {host, "", {}},                   // no token
        {host, "5ecret5ecret5ecreT", {}}, // a wrong one
        {host, "", {{"token", "nope"}}},  // a wrong one in the query
        {"evil.example:8123", token, {}}, // a rebound name, with the token
        {"", token, {}},                  // no host
    };
    for (const Case& c : refused) {
        for (const char* path : {"/", "/app.js", "/api/puzzles", "/api/key", "/api/nothing"}) {
            // Filled in by position: method, path, query, host, token header and body.
            WebRequest request{"POST", path, c.query, c.host, c.header, change};
            if (std::string(path) != "/api/key") {
                request.method = "GET";
            }
            const WebResponse response = app->respond(request);
            EXPECT_EQ(response.status, 403) << c.host << " " << c.header << " " << path;
            EXPECT_EQ(response.body.find("EARLY"), std::string::npos);
        }
    }
    // Each refused case also posted the change to /api/key. That nothing was written, and that the
    // key below is still 26 dots, shows none of them got through.
    EXPECT_EQ(store.writes, 0);
    EXPECT_EQ(callJson("GET", "/api/puzzle", nullptr, {{"id", puzzle["id"]}})["key"],
              std::string(26, '.'));
    // The token in the query is taken as well as in the header.
    WebRequest byQuery{"GET", "/api/puzzles", {{"token", token}}, host, "", ""};
    EXPECT_EQ(app->respond(byQuery).status, 200);
}

TEST_F(WebAppTest, ThePageComesWithItsTokenAndNothingElseIsServed) {
    const WebResponse page = call("GET", "/");
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.contentType, "text/html; charset=utf-8");
    // The server puts the token in place of the mark in the page, so the page's own requests can
    // send it.
    EXPECT_NE(page.body.find(token), std::string::npos);
    EXPECT_EQ(page.body.find("@TOKEN@"), std::string::npos);
    EXPECT_EQ(call("GET", "/app.js").contentType, "text/javascript; charset=utf-8");
    // The puzzle folder does hold a franklin.txt, but files of the folder are not reachable by
    // path.
    EXPECT_EQ(call("GET", "/franklin.txt").status, 404);
    EXPECT_EQ(call("GET", "/../secret.txt").status, 404);
}

TEST_F(WebAppTest, BadRequestsGetAClearErrorAndTheServerGoesOn) {
    const json puzzle = open();
    const std::string id = puzzle["id"];
    // A row may lack more than one field: without both version and cipher, the answer names the
    // version. The id is a real one except where the 404 for an unknown puzzle is wanted.
    const struct {
        std::string path;
        std::string body;
        int status;
        std::string says;
    } cases[] = {
        {"/api/key", "{\"id\": ", 400, "not valid JSON"},
        {"/api/key", "[1, 2]", 400, "must be a JSON object"},
        {"/api/key", "\"text\"", 400, "must be a JSON object"},
        {"/api/key", "{}", 400, "\"id\""},
        {"/api/key", json{{"id", id}, {"op", "assign"}}.dump(), 400, "\"version\""},
        {"/api/key", json{{"id", id}, {"op", "spin"}, {"version", 1}}.dump(), 400, "\"op\""},
        {"/api/key", json{{"id", id}, {"op", "assign"}, {"version", -1}}.dump(), 400,
         "\"version\""},
        {"/api/key", json{{"id", id}, {"op", "assign"}, {"version", 1}, {"cipher", "NJ"}}.dump(),
         400, "\"cipher\""},
        {"/api/key", json{{"id", id}, {"op", "assign"}, {"version", 1}, {"cipher", 7}}.dump(), 400,
         "\"cipher\""},
        {"/api/key", json{{"id", "0000"}, {"op", "undo"}, {"version", 1}}.dump(), 404,
         "open it again"},
        {"/api/candidates", json{{"id", id}, {"word", "A"}}.dump(), 400, "2 to 18"},
        {"/api/candidates", json{{"id", id}, {"word", "AB1"}}.dump(), 400, "letters"},
        {"/api/solve", json{{"id", id}, {"aim", "all"}}.dump(), 400, "\"aim\""},
        {"/api/open", json{{"name", 5}}.dump(), 400, "\"name\""},
        {"/api/nothing", "{}", 404, "No such part"},
    };
    for (const auto& c : cases) {
        const WebResponse response = call("POST", c.path, c.body);
        EXPECT_EQ(response.status, c.status) << c.body;
        // Even the answer to a body that is not JSON must itself be JSON, with the text under
        // "error".
        const json answer = json::parse(response.body);
        EXPECT_NE(answer["error"].get<std::string>().find(c.says), std::string::npos)
            << c.body << " -> " << response.body;
    }
    // The path exists but takes only POST, so the answer is 405 and not the 404 of an unknown
    // path.
    EXPECT_EQ(call("GET", "/api/key").status, 405);
    EXPECT_EQ(store.writes, 0);
    // And the next good request is answered as ever.
    EXPECT_EQ(key(puzzle, {{"op", "assign"}, {"cipher", "N"}, {"plain", "e"}})["key"],
              std::string(13, '.') + "e" + std::string(12, '.'));
}

TEST_F(WebAppTest, OnlyTheFilesOfTheFolderOpen) {
    EXPECT_EQ(open()["text"], franklin);
    const json list = callJson("GET", "/api/puzzles");
    // The folder also holds a word list and a link leading outside; neither is listed as a puzzle.
    ASSERT_EQ(list["puzzles"].size(), 1u);
    EXPECT_EQ(list["puzzles"][0]["name"], "franklin.txt");
    // A name that is malformed or leads outside gets 403; one that could be in the folder but is
    // not there gets 404.
    const struct {
        std::string name;
        int status;
    } refused[] = {{"../secret.txt", 403},
                   {"link.txt", 403},
                   {dir.path() + "/secret.txt", 403},
                   {"nothing.txt", 404},
                   {"05.dct/x", 403}};
    for (const auto& c : refused) {
        const WebResponse response = call("POST", "/api/open", json{{"name", c.name}}.dump());
        EXPECT_EQ(response.status, c.status) << c.name;
        // ZZZ is the content of the file outside, which must not show up in an error answer
        // either.
        EXPECT_EQ(response.body.find("ZZZ"), std::string::npos);
    }
}

TEST_F(WebAppTest, APastedTextOpensAndAnOverlongOneIsRefused) {
    const json pasted = callJson("POST", "/api/open", {{"text", "QEB NRFZH"}});
    EXPECT_EQ(pasted["text"], "QEB NRFZH");
    EXPECT_EQ(pasted["name"], "");
    // One byte over the limit, the smallest text that must be refused.
    const std::string huge(web::puzzleSizeLimit + 1, 'A');
    EXPECT_EQ(call("POST", "/api/open", json{{"text", huge}}.dump()).status, 413);
}

TEST_F(WebAppTest, LettersAreTakenFromTheirOwnerAndEveryStepUndoes) {
    json puzzle = open();
    const std::string blank(26, '.');
    // The plain letter comes as a capital here and the cipher letter in lower case below; both are
    // folded to the usual form.
    puzzle = key(puzzle, {{"op", "assign"}, {"cipher", "N"}, {"plain", "E"}});
    EXPECT_EQ(puzzle["message"], "N is e");
    puzzle = key(puzzle, {{"op", "assign"}, {"cipher", "j"}, {"plain", "a"}});
    // Giving J's letter to N takes it from J.
    puzzle = key(puzzle, {{"op", "assign"}, {"cipher", "N"}, {"plain", "a"}});
    EXPECT_EQ(puzzle["message"], "N is a (taken from J)");
    std::string expected = blank;
    expected['N' - 'A'] = 'a';
    EXPECT_EQ(puzzle["key"], expected);
    // Taking the letter from J and giving it to N was one step, so one undo restores both N=e and
    // J=a.
    puzzle = key(puzzle, {{"op", "undo"}});
    expected['N' - 'A'] = 'e';
    expected['J' - 'A'] = 'a';
    EXPECT_EQ(puzzle["key"], expected);
    puzzle = key(puzzle, {{"op", "redo"}});
    EXPECT_EQ(puzzle["message"], "Redone");
    // Three undos for the three assignments; the undo and redo before them cancel out.
    puzzle = key(puzzle, {{"op", "undo"}});
    puzzle = key(puzzle, {{"op", "undo"}});
    puzzle = key(puzzle, {{"op", "undo"}});
    EXPECT_EQ(puzzle["key"], blank);
    EXPECT_FALSE(puzzle["canUndo"]);
    puzzle = key(puzzle, {{"op", "undo"}});
    EXPECT_EQ(puzzle["message"], "Nothing to undo");
    // A letter that is not in the text cannot be given a plain letter.
    puzzle = key(puzzle, {{"op", "assign"}, {"cipher", "X"}, {"plain", "q"}}, 422);
    EXPECT_EQ(puzzle["key"], blank);
    // Every change was kept; a refused one or an empty undo was not.
    web::KeptKey kept;
    ASSERT_EQ(store.read(franklin, kept), web::KeptRead::Found);
    // The stored key marks an open letter with a space, where the JSON answers show a dot.
    EXPECT_EQ(std::string(kept.key.begin(), kept.key.end()), std::string(26, ' '));
    // Three assignments, one undo, one redo and three more undos make 8. The undo with nothing
    // left and the refused X add none.
    EXPECT_EQ(store.writes, 8);
}

TEST_F(WebAppTest, AChangeFromAnOlderVersionIsRefusedAndShowsTheKeyAsItStands) {
    const json first = open();
    const json second = open(); // another tab on the same puzzle
    EXPECT_EQ(first["id"], second["id"]);
    const json changed = key(first, {{"op", "assign"}, {"cipher", "N"}, {"plain", "e"}});
    // The second answer still has the version from before N was set. Its change is refused, and
    // the 409 carries the current key and version so that the tab can go on from there.
    const json stale = key(second, {{"op", "assign"}, {"cipher", "J"}, {"plain", "e"}}, 409);
    EXPECT_EQ(stale["key"], changed["key"]);
    EXPECT_EQ(stale["version"], changed["version"]);
    EXPECT_TRUE(stale["warning"]);
}

TEST_F(WebAppTest, AKeyKeptByAnotherWindowIsTakenOverAsAStepNeverOverwritten) {
    json puzzle = open();
    puzzle = key(puzzle, {{"op", "assign"}, {"cipher", "N"}, {"plain", "e"}});
    // The terminal workbench keeps another key for the same text meanwhile.
    web::KeptKey other;
    model::assignLetter(other.key, 'J', 'a');
    std::string error;
    ASSERT_TRUE(store.write(franklin, other, error));
    // Counted after the write made by hand, so that only a write by the application itself could
    // raise it.
    const int writes = store.writes;
    // The tab's next change is refused and it is shown the other window's key.
    const json refused = key(puzzle, {{"op", "assign"}, {"cipher", "Z"}, {"plain", "r"}}, 409);
    std::string expected(26, '.');
    expected['J' - 'A'] = 'a';
    EXPECT_EQ(refused["key"], expected);
    EXPECT_NE(refused["message"].get<std::string>().find("another window"), std::string::npos);
    EXPECT_EQ(store.writes, writes);
    // Its own key is one undo away.
    const json undone = key(refused, {{"op", "undo"}});
    expected['J' - 'A'] = '.';
    expected['N' - 'A'] = 'e';
    EXPECT_EQ(undone["key"], expected);
}

TEST_F(WebAppTest, AKeyThatCannotBeKeptSaysSo) {
    store.failWrites = true;
    // The change still succeeds with status 200; the failed write shows only as a warning and in
    // the message.
    const json puzzle = key(open(), {{"op", "assign"}, {"cipher", "N"}, {"plain", "e"}});
    EXPECT_TRUE(puzzle["warning"]);
    EXPECT_NE(puzzle["message"].get<std::string>().find("the disk is full"), std::string::npos);
}

TEST_F(WebAppTest, TheCandidatesFitTheWordAndTheKeyAndAChosenOneIsAStep) {
    json puzzle = open();
    // NJZCM: five different letters, so every entry of five different letters fits.
    json list = callJson("POST", "/api/candidates", {{"id", puzzle["id"]}, {"word", "njzcm"}});
    EXPECT_EQ(list["list"], "05.dct");
    // EARLY and early count as one entry, and SMALL is out because its two Ls would need two equal
    // cipher letters. The rest keep the order of the list.
    EXPECT_EQ(list["words"], json({"EARLY", "HEAVY", "WORLD", "ABCDE"}));
    puzzle = key(puzzle, {{"op", "assign"}, {"cipher", "N"}, {"plain", "e"}});
    list = callJson("POST", "/api/candidates", {{"id", puzzle["id"]}, {"word", "NJZCM"}});
    // With N=e the word must begin with E, which leaves EARLY alone.
    EXPECT_EQ(list["words"], json({"EARLY"}));
    puzzle = key(puzzle, {{"op", "word"}, {"word", "NJZCM"}, {"reading", "early"}});
    EXPECT_EQ(puzzle["message"], "NJZCM is early");
    // Reading NJZCM as early gives C=l, J=a, M=y and N=e among the first 14 places; Z=r lies
    // beyond them.
    EXPECT_EQ(puzzle["key"].get<std::string>().substr(0, 14), "..l......a..ye");
    // A word that does not fit is refused.
    puzzle = key(puzzle, {{"op", "word"}, {"word", "NJZCM"}, {"reading", "heavy"}}, 422);
    EXPECT_EQ(puzzle["key"].get<std::string>().substr(0, 14), "..l......a..ye");
    // A word of three letters needs a list of that length, and none is to be found here.
    EXPECT_EQ(
        call("POST", "/api/candidates", json{{"id", puzzle["id"]}, {"word", "NJZ"}}.dump()).status,
        404);
}

TEST_F(WebAppTest, TheReportsGiveTheModelsFigures) {
    const json puzzle = open();
    const json all =
        callJson("GET", "/api/report", nullptr, {{"id", puzzle["id"]}, {"name", "all"}});
    // J (a) is the commonest letter of the text, 9 of its 54; N (e) comes next with 8.
    EXPECT_EQ(all["rows"][0]["letter"], "J");
    EXPECT_EQ(all["rows"][0]["count"], 9);
    // This is the English letter of the same rank, not the reading: J stands for a in this text
    // but is set beside e because both come first.
    EXPECT_EQ(all["rows"][0]["english"], "e");
    EXPECT_EQ(all["rows"][1]["letter"], "N");
    const json total =
        callJson("GET", "/api/report", nullptr, {{"id", puzzle["id"]}, {"name", "total"}});
    // This report goes by the alphabet, so row 9 is J. Its 9 of 54 letters are 16.67 percent,
    // given as 16.7.
    EXPECT_EQ(total["rows"][9]["letter"], "J");
    EXPECT_EQ(total["rows"][9]["count"], 9);
    EXPECT_DOUBLE_EQ(total["rows"][9]["percent"], 16.7);
    // Goes through the application's own list of names, so a report added there is tried here too.
    for (const auto name : web::reportNames) {
        const json report = callJson("GET", "/api/report", nullptr,
                                     {{"id", puzzle["id"]}, {"name", std::string(name)}});
        EXPECT_TRUE(report.contains("title")) << name;
    }
    EXPECT_EQ(call("GET", "/api/report", "", {{"id", puzzle["id"]}, {"name", "f9"}}).status, 404);
}

TEST_F(WebAppTest, TheExportHoldsTheTextItsReadingAndTheKeyBothWays) {
    json puzzle = open();
    puzzle = key(puzzle, {{"op", "assign"}, {"cipher", "N"}, {"plain", "e"}});
    puzzle = key(puzzle, {{"op", "assign"}, {"cipher", "J"}, {"plain", "a"}});
    const WebResponse exported = call("GET", "/api/export", "", {{"id", puzzle["id"]}});
    EXPECT_EQ(exported.status, 200);
    EXPECT_EQ(exported.attachment, "franklin-solution.txt");
    EXPECT_NE(exported.body.find(franklin), std::string::npos);
    // With N=e and J=a the words NJZCM BV RNE JOE read as below, with an underscore for each open
    // letter.
    EXPECT_NE(exported.body.find("EA___ __ _E_ A__ EA___"), std::string::npos) << exported.body;
    // From cipher to plain, the a stands under J and the e under N. The line after it goes the
    // other way, with J under a and N under e.
    EXPECT_NE(exported.body.find("ABCDEFGHIJKLMNOPQRSTUVWXYZ\n_________a___e"), std::string::npos);
    EXPECT_NE(exported.body.find("abcdefghijklmnopqrstuvwxyz\nJ___N"), std::string::npos);
}

TEST_F(WebAppTest, TheExportsNameIsSafeInItsHeader) {
    // A quote or a semicolon could end the file name early in the header that carries it, so both
    // are expected as underscores.
    dir.write("puzzles/q\"x;y.txt", franklin);
    const std::pair<json, std::string> cases[] = {
        {{{"name", "franklin.txt"}}, "franklin-solution.txt"},
        {{{"name", "q\"x;y.txt"}}, "q_x_y-solution.txt"},
        {{{"text", franklin}}, "puzzle-solution.txt"},
    };
    // The three puzzles have the same text, so the name must come from the way each was opened; a
    // pasted text has none and becomes "puzzle".
    for (const auto& [request, expected] : cases) {
        const json puzzle = callJson("POST", "/api/open", request);
        const WebResponse exported = call("GET", "/api/export", "", {{"id", puzzle["id"]}});
        EXPECT_EQ(exported.status, 200);
        EXPECT_EQ(exported.attachment, expected) << request.dump();
    }
}

TEST_F(WebAppTest, ASolveRunsBesideTheRequestsAndItsReadingIsOneStep) {
    const std::string austen = sourceFile("examples/08-long-austen.txt");
    const std::string plain = sourceFile("answers/08-long-austen.plain.txt");
    // Without this a missing example file would show up only later, as a puzzle with nothing in
    // it.
    ASSERT_FALSE(austen.empty());
    json puzzle = callJson("POST", "/api/open", {{"text", austen}});
    const json run = callJson("POST", "/api/solve", {{"id", puzzle["id"]}, {"aim", "solve"}});
    const json state = ended(run);
    ASSERT_EQ(state["state"], "done") << state.dump();
    EXPECT_TRUE(state["taken"]);
    const json after = state["puzzle"];
    // One step of the version, although the solve fills in many letters at once; a single undo can
    // take it back.
    EXPECT_EQ(after["version"], puzzle["version"].get<int>() + 1);
    const std::string key = after["key"];
    std::string reading;
    // Deciphers the text with the key of the answer: letters become their plain letters in
    // capitals, and spaces and marks stay.
    for (const char c : austen) {
        reading += model::isLetter(c)
                       ? model::upperCase(key[static_cast<std::size_t>(model::letterIndex(c))])
                       : c;
    }
    // Only the first 200 characters are compared, so a wrong letter that first occurs after them
    // would not fail the test.
    EXPECT_EQ(reading.substr(0, 200), plain.substr(0, 200));
    EXPECT_TRUE(after["canUndo"]);
}

TEST_F(WebAppTest, ASolvedReadingNamesItsDoubtfulLettersWithTheirAlternatives) {
    // "A scale of taxes on imports": K is X, seen once, and "takes" reads nearly as well.
    const std::string tariff = "NBHWTT: B DEBGM ZT NBKMD ZS WOUZHND, LMDWISML NZ UHZNMEN NYM "
                               "LZOMDNWE UHZLFEMH BIBWSDN NYM IHMML ZT YWD EZSDFOMH.\n";
    const json puzzle = callJson("POST", "/api/open", {{"text", tariff}});
    const json state =
        ended(callJson("POST", "/api/solve", {{"id", puzzle["id"]}, {"aim", "solve"}}));
    ASSERT_EQ(state["state"], "done") << state.dump();
    ASSERT_TRUE(state["taken"]) << state.dump();
    const std::string doubtful = state["doubtful"];
    const std::string unsure = state["unsure"];
    EXPECT_NE(doubtful.find('K'), std::string::npos) << state.dump();
    EXPECT_NE(unsure.find("K="), std::string::npos) << state.dump();
    EXPECT_NE(unsure.find("(or "), std::string::npos) << state.dump();
    // Each doubtful letter has one entry with one equals sign in the unsure text, so the two
    // counts must agree. The cast is there because std::count gives a signed number.
    EXPECT_EQ(static_cast<std::ptrdiff_t>(doubtful.size()),
              std::count(unsure.begin(), unsure.end(), '='))
        << state.dump();
}

TEST_F(WebAppTest, ARunCanBeCancelledAndLeavesTheKeyAlone) {
    const std::string austen = sourceFile("examples/08-long-austen.txt");
    json puzzle = callJson("POST", "/api/open", {{"text", austen}});
    // The first run keeps the only worker busy; the second waits and is cancelled there.
    const json first = callJson("POST", "/api/solve", {{"id", puzzle["id"]}, {"aim", "solve"}});
    const json second =
        callJson("POST", "/api/solve", {{"id", puzzle["id"]}, {"aim", "hint"}, {"letter", "K"}});
    // The waiting run is cancelled first; cancelling the busy one first would free the worker and
    // might let the second start.
    EXPECT_TRUE(callJson("POST", "/api/cancel", {{"run", second["run"]}})["cancelled"]);
    EXPECT_TRUE(callJson("POST", "/api/cancel", {{"run", first["run"]}})["cancelled"]);
    // Cancelling only asks for the end, so both runs are polled until they report it.
    for (const json& run : {first, second}) {
        const json state = ended(run);
        EXPECT_EQ(state["state"], "cancelled");
        EXPECT_FALSE(state["taken"]);
    }
    EXPECT_EQ(callJson("GET", "/api/puzzle", nullptr, {{"id", puzzle["id"]}})["key"],
              std::string(26, '.'));
    // A run number that was never given out is answered with 404, unlike a cancelled run, which
    // can still be asked about.
    EXPECT_EQ(call("GET", "/api/run", "", {{"run", "999"}}).status, 404);
}

} // namespace
