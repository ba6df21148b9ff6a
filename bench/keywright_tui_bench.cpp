// The keywright workbench's speed: every key answered and drawn for a 100 000-character text
// (in the program's own state and views, and end to end through a pseudo-terminal), the
// candidate list from the starter lists beside a plain line-by-line search, and the bytes
// sent for one letter typed in a 2 000-character text.
#include "bench/in_directory.h"
#include "bench/pty_session.h"
#include "bench/run_tool.h"
#include "bench/scratch_data.h"
#include "keywright/tui/commands.h"
#include "keywright/tui/list_job.h"
#include "keywright/tui/views.h"
#include "keywright/tui/workbench_state.h"
#include "model/pattern.h"
#include "solver/keyed_alphabet.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t longTextBytes = 100000;
constexpr std::size_t shortTextBytes = 2000;
constexpr int quietMs = 100;
constexpr int waitMs = 5000;

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

int oneColumn(char32_t) {
    return 1;
}

tui::KeyEvent keyOf(tui::KeyKind kind, char32_t ch = 0) {
    tui::KeyEvent key;
    key.kind = kind;
    key.ch = ch;
    return key;
}

// The keys of a solving session, over and over: letters, moves of every kind, pages, undo.
const std::vector<tui::KeyEvent>& sessionKeys() {
    using tui::KeyKind;
    static const std::vector<tui::KeyEvent> keys{
        keyOf(KeyKind::Character, U'e'),
        keyOf(KeyKind::Right),
        keyOf(KeyKind::Down),
        keyOf(KeyKind::Character, U't'),
        keyOf(KeyKind::PageDown),
        keyOf(KeyKind::Tab),
        keyOf(KeyKind::Control, U'Z'),
        keyOf(KeyKind::End),
        keyOf(KeyKind::Control, U'Y'),
        keyOf(KeyKind::Up),
        keyOf(KeyKind::PageUp),
        keyOf(KeyKind::Character, U' '),
        keyOf(KeyKind::Control, U'K'),
        keyOf(KeyKind::Control, U'Z'),
    };
    return keys;
}

// One key answered and drawn as the program does it: the command, the views into the grid,
// and the comparison that finds the cells to send.
void BM_KeywrightKey(benchmark::State& run) {
    const std::string text = fileBytes(bench::cipherTextFile("keywright-long.txt", longTextBytes));
    tui::WorkbenchState state =
        tui::makeWorkbenchState("long.txt", tui::readCipherText(text, oneColumn), 80, 24);
    tui::CellGrid shown;
    tui::drawScreen(state, shown);
    tui::CellGrid grid;
    double worst = 0;
    std::size_t changed = 0;
    std::size_t next = 0;
    for (auto _ : run) {
        const auto start = Clock::now();
        tui::handleKey(state, sessionKeys()[next]);
        tui::drawScreen(state, grid);
        for (int row = 0; row < grid.height(); ++row) {
            for (int column = 0; column < grid.width(); ++column) {
                changed += grid.at(row, column) == shown.at(row, column) ? 0 : 1;
            }
        }
        std::swap(grid, shown);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        worst = std::max(worst, seconds);
        run.SetIterationTime(seconds);
        next = (next + 1) % sessionKeys().size();
    }
    benchmark::DoNotOptimize(changed);
    run.counters["worst_ms"] = worst * 1000.0;
}
BENCHMARK(BM_KeywrightKey)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMillisecond);

// One key answered and drawn once the key holds ten letters, enough to fit a keyed alphabet:
// each letter typed, and each undo, asks again which keyed alphabets the key fits, for the
// offer of their fill-in. The key is none of them, as most puzzles' keys are not, so that
// every kind is looked for in full.
void BM_KeywrightKeyFits(benchmark::State& run) {
    const std::string text = fileBytes(bench::cipherTextFile("keywright-long.txt", longTextBytes));
    tui::WorkbenchState state =
        tui::makeWorkbenchState("long.txt", tui::readCipherText(text, oneColumn), 80, 24);
    const std::string plain = "qwertyuiop";
    for (std::size_t c = 0; c < plain.size(); ++c) {
        tui::assignLetter(state.key, static_cast<char>('K' + c), plain[c]);
    }
    // The keyword list built first, as the program builds it beside its start.
    benchmark::DoNotOptimize(&solver::KeywordList::builtIn());
    tui::CellGrid grid;
    tui::drawScreen(state, grid);
    const tui::KeyEvent keys[] = {keyOf(tui::KeyKind::Character, U'z'),
                                  keyOf(tui::KeyKind::Control, U'Z')};
    double worst = 0;
    std::size_t next = 0;
    for (auto _ : run) {
        const auto start = Clock::now();
        tui::handleKey(state, keys[next]);
        tui::drawScreen(state, grid);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        worst = std::max(worst, seconds);
        run.SetIterationTime(seconds);
        next = (next + 1) % std::size(keys);
    }
    run.counters["worst_ms"] = worst * 1000.0;
}
BENCHMARK(BM_KeywrightKeyFits)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

// A session of the real program in a pseudo-terminal, on text in the scratch directory.
bool startKeywright(bench::PtySession& session, const std::string& name, std::size_t bytes) {
    const std::string text = bench::cipherTextFile(name, bytes);
    const std::string dir = std::filesystem::path(text).parent_path().string();
    // The session files go to the scratch directory, never to the user's own.
    setenv("XDG_STATE_HOME", (std::filesystem::path(dir) / "state").c_str(), 1);
    std::filesystem::remove_all(std::filesystem::path(dir) / "state");
    return session.start(bench::programPath("keywright"), name.c_str(), dir) &&
           session.waitFor("cipher letters solved", 0, waitMs) &&
           session.waitQuiet(quietMs, waitMs);
}

// Sends a key and measures what comes back until the output is quiet: the time from the
// key to the last byte, and the bytes.
bool answerTo(bench::PtySession& session, const char* key, double& seconds, double& bytes) {
    const std::size_t before = session.bytes();
    const auto sent = Clock::now();
    if (!session.send(key) || !session.waitQuiet(quietMs, waitMs)) {
        return false;
    }
    bytes = static_cast<double>(session.bytes() - before);
    seconds = bytes == 0 ? 0.0 : std::chrono::duration<double>(session.lastOutput() - sent).count();
    return true;
}

void quit(benchmark::State& run, bench::PtySession& session) {
    if (!session.send("\021") || !session.finish(waitMs)) {
        run.SkipWithError("keywright did not quit");
    }
}

// End to end on the 100 000-character text: a letter typed, then a page down, in turn.
void BM_KeywrightKeyTerminal(benchmark::State& run) {
    bench::PtySession session;
    if (!startKeywright(session, "keywright-long.txt", longTextBytes)) {
        run.SkipWithError("keywright did not start");
        return;
    }
    const char* keys[] = {"e", "\033[6~", "t", "\033[C", "\032"};
    std::size_t next = 0;
    double worst = 0;
    for (auto _ : run) {
        double seconds = 0;
        double bytes = 0;
        if (!answerTo(session, keys[next], seconds, bytes)) {
            run.SkipWithError("no answer to a key");
            return;
        }
        worst = std::max(worst, seconds);
        run.SetIterationTime(seconds);
        next = (next + 1) % std::size(keys);
    }
    run.counters["worst_ms"] = worst * 1000.0;
    quit(run, session);
}
BENCHMARK(BM_KeywrightKeyTerminal)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The bytes sent for one letter typed in a 2 000-character text (the plain letter under
// each occurrence, the key panel, the status line and the cursor).
void BM_KeywrightLetterBytes(benchmark::State& run) {
    bench::PtySession session;
    if (!startKeywright(session, "keywright-short.txt", shortTextBytes)) {
        run.SkipWithError("keywright did not start");
        return;
    }
    // For comparison: the bytes of the first screen, drawn whole.
    run.counters["screen_bytes"] = static_cast<double>(session.bytes());
    double total = 0;
    for (auto _ : run) {
        // The cursor's letter is given e, then t; the cursor goes back to it each time.
        double seconds = 0;
        double bytes = 0;
        double ignoredSeconds = 0;
        double ignoredBytes = 0;
        if (!answerTo(session, "e", seconds, bytes) ||
            !answerTo(session, "\033[D", ignoredSeconds, ignoredBytes)) {
            run.SkipWithError("no answer to a letter");
            return;
        }
        total += bytes;
        run.SetIterationTime(seconds);
    }
    run.counters["bytes"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    quit(run, session);
}
BENCHMARK(BM_KeywrightLetterBytes)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The cipher words the candidate list is opened on: lengths 2 to 9, some letters repeated.
const std::vector<std::string>& candidateWords() {
    static const std::vector<std::string> words{"QX",     "QXZ",     "QXXZ",     "QXZRT",
                                                "QXZZRT", "QXZRTUV", "QXZRQXZR", "QXZRTUVWX"};
    return words;
}

using bench::InDirectory;

// The starter lists in a directory of their own.
std::string starterListsDir() {
    const std::filesystem::path dir =
        std::filesystem::path(bench::scratchDir()) / "keywright-lists";
    if (!std::filesystem::exists(dir)) {
        std::filesystem::create_directories(dir);
        for (const auto& entry : std::filesystem::directory_iterator(
                 std::filesystem::path(KEYWRIGHT_SOURCE_DIR) / "dictionary" / "words")) {
            if (entry.path().extension() == ".dct") {
                std::filesystem::copy_file(entry.path(), dir / entry.path().filename());
            }
        }
    }
    return dir.string();
}

void BM_KeywrightCandidates(benchmark::State& run) {
    const InDirectory here(starterListsDir());
    std::vector<tui::WorkbenchState> states;
    for (const std::string& word : candidateWords()) {
        states.push_back(
            tui::makeWorkbenchState("w.txt", tui::readCipherText(word, oneColumn), 80, 24));
    }
    std::size_t next = 0;
    double worst = 0;
    std::size_t found = 0;
    for (auto _ : run) {
        tui::WorkbenchState& state = states[next];
        const auto start = Clock::now();
        tui::handleKey(state, keyOf(tui::KeyKind::Enter));
        // The list is read beside the key loop: from the key to the list open.
        tui::ListJob job(-1);
        tui::runListJob(state, job);
        while (job.running()) {
            std::this_thread::yield();
        }
        tui::runListJob(state, job);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        found += state.candidates.words.size();
        state.mode = tui::Mode::Text;
        worst = std::max(worst, seconds);
        run.SetIterationTime(seconds);
        next = (next + 1) % states.size();
    }
    if (found == 0) {
        run.SkipWithError("no word was found");
    }
    run.counters["worst_ms"] = worst * 1000.0;
}
BENCHMARK(BM_KeywrightCandidates)->UseManualTime()->Iterations(400)->Unit(benchmark::kMillisecond);

// The plain design: the list read line by line with the standard streams, each line of the
// right length kept when its letter-pattern code and known letters agree.
void BM_KeywrightCandidates_Baseline(benchmark::State& run) {
    const InDirectory here(starterListsDir());
    std::size_t next = 0;
    std::size_t found = 0;
    for (auto _ : run) {
        const std::string& word = candidateWords()[next];
        const auto start = Clock::now();
        char name[8];
        std::snprintf(name, sizeof name, "%02zu.dct", word.size());
        std::ifstream list(name);
        char code[model::patternBufferSize];
        model::patternCode(word.c_str(), code);
        char lineCode[model::patternBufferSize];
        std::vector<std::string> words;
        for (std::string line; std::getline(list, line);) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            if (line.size() != word.size()) {
                continue;
            }
            model::patternCode(line.c_str(), lineCode);
            if (std::strcmp(lineCode, code) == 0) {
                words.push_back(line);
            }
        }
        found += words.size();
        run.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        next = (next + 1) % candidateWords().size();
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_KeywrightCandidates_Baseline)
    ->UseManualTime()
    ->Iterations(400)
    ->Unit(benchmark::kMillisecond);

} // namespace
