/*
 * Drives a terminal program by running the tmux command line once for each action. The constructor
 * starts a detached session on a private server; every later call passes through tmux(), which
 * adds that server's socket, and shellOutput(), which returns the text. Keys go in through
 * send-keys, and the screen comes back as fresh snapshots that the wait methods poll until a text
 * appears or goes, or the program ends. The pane outlives its program, so the screen and exit
 * status can still be read until the destructor kills the server.
 */
#include "tests/e2e/support/tmux_session.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace e2e {
namespace {

// Wraps text as a single shell word. A quote inside closes the string, adds an escaped quote and
// opens it again: it's becomes 'it'\''s'.
std::string quote(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

// Together with the process id this gives each session in a test process a different name.
std::atomic<int> sessionCounter{0};

// A socket's path must fit the 108 bytes of a Unix socket address.
constexpr std::size_t longestSocketPath = 100;
constexpr char socketName[] = "/socket";

// A new folder of its own for one session's server socket: under TMPDIR when the socket's
// path fits there, else under /tmp. Empty when none can be made.
std::string makeSocketFolder() {
    const char* tmp = std::getenv("TMPDIR");
    const char* parents[] = {tmp != nullptr && *tmp != '\0' ? tmp : "/tmp", "/tmp"};
    for (const char* parent : parents) {
        std::string folder = std::string(parent) + "/kw-tmux-XXXXXX";
        // sizeof counts the terminating zero, so "/socket" adds 8 to the folder's length. The
        // folder's own part takes 15, which leaves at most 77 characters for the parent; a longer
        // TMPDIR is passed over for /tmp.
        if (folder.size() + sizeof socketName > longestSocketPath) {
            continue;
        }
        // On failure the next parent is tried, since TMPDIR may name a folder that does not exist
        // or cannot be written.
        if (::mkdtemp(folder.data()) != nullptr) {
            return folder;
        }
    }
    return std::string();
}

} // namespace

// The command's exit status is dropped. A failure shows only in the text, which is also empty when
// the pipe cannot be opened.
std::string shellOutput(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return out;
    }
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        out.append(buffer.data(), n);
    }
    ::pclose(pipe);
    return out;
}

bool haveTmux() {
    // The shell prints where it finds tmux, and nothing on standard output when there is none.
    return shellOutput("command -v tmux").find("tmux") != std::string::npos;
}

TmuxSession::TmuxSession(const std::string& dir, const std::string& command,
                         const std::string& term, int width, int height) {
    name_ = "kw" + std::to_string(::getpid()) + "-" + std::to_string(sessionCounter++);
    folder_ = makeSocketFolder();
    EXPECT_FALSE(folder_.empty()) << "no folder for the tmux socket";
    socket_ = folder_ + socketName;
    // A private server per session, its socket in a folder of its own: no user
    // configuration, nothing shared between tests, nothing left in tmux's socket folder.
    const std::string inner =
        "cd " + quote(dir) + " && export LC_ALL=C.UTF-8 TERM=" + term + " && exec " + command;
    // Two shells read this text, so it is quoted twice: the one started by popen removes the outer
    // quotes, and the one tmux starts removes the inner ones before sh -c gets the command. The
    // final exec puts the program in the place of that sh.
    tmux("-f /dev/null new-session -d -s " + name_ + " -x " + std::to_string(width) + " -y " +
         std::to_string(height) + " " + quote("sh -c " + quote(inner)));
    // Without this the pane would vanish with its program, and neither the last screen nor
    // pane_dead could be read by waitForExit.
    tmux("set-option -t " + name_ + " remain-on-exit on");
    // The status line would otherwise take a row from the program's screen.
    tmux("set-option -t " + name_ + " status off");
}

TmuxSession::~TmuxSession() {
    // This must come before the folder is removed: rmdir needs an empty folder, and the socket in
    // it belongs to the running server.
    tmux("kill-server");
    // The server leaves its socket behind when it is killed.
    if (!folder_.empty()) {
        ::unlink(socket_.c_str());
        ::rmdir(folder_.c_str());
    }
}

std::string TmuxSession::tmux(const std::string& arguments) const {
    // Error messages are merged into the result, so a failed command returns its complaint as text
    // instead of the expected output.
    return shellOutput("tmux -S " + quote(socket_) + " " + arguments + " 2>&1");
}

std::string TmuxSession::value(const std::string& format) const {
    std::string out = tmux("display-message -p -t " + name_ + " " + quote(format));
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) {
        out.pop_back();
    }
    return out;
}

void TmuxSession::sendKeys(const std::vector<std::string>& keys) {
    for (const auto& key : keys) {
        // One call and a short pause for each key, so the program gets them as separate presses
        // and not in one burst.
        tmux("send-keys -t " + name_ + " " + quote(key));
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
}

void TmuxSession::typeText(const std::string& text) {
    for (const char c : text) {
        // With -l tmux takes the character literally and does not look it up as a key name.
        tmux("send-keys -t " + name_ + " -l " + quote(std::string(1, c)));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void TmuxSession::sendBytes(const std::string& bytes) {
    std::string hex;
    for (const char c : bytes) {
        // Room for a blank, two hex digits and the terminating zero. The cast keeps a byte such as
        // 0xc3 from being widened to a negative number with more digits. An escape sequence ESC [
        // A becomes " 1b 5b 41".
        char code[4];
        std::snprintf(code, sizeof code, " %02x", static_cast<unsigned char>(c));
        hex += code;
    }
    tmux("send-keys -t " + name_ + " -H" + hex);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
}

std::vector<std::string> TmuxSession::capture() const {
    std::vector<std::string> rows;
    std::istringstream in(tmux("capture-pane -p -t " + name_));
    for (std::string line; std::getline(in, line);) {
        rows.push_back(line);
    }
    return rows;
}

std::string TmuxSession::captureWithAttributes() const {
    return tmux("capture-pane -p -e -t " + name_);
}

std::string TmuxSession::row(int index) const {
    const auto rows = capture();
    // A row outside the captured screen reads as empty, so callers can search it without a check
    // of their own.
    return index >= 0 && index < static_cast<int>(rows.size()) ? rows[index] : std::string();
}

bool TmuxSession::waitFor(const std::string& text, int timeoutMs) const {
    // Each look is a separate snapshot about 25 ms after the last, so a text shown only between
    // two looks is missed. The text must lie within one row, and a timeout of 0 returns false
    // without looking.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        for (const auto& line : capture()) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
}

bool TmuxSession::waitForGone(const std::string& text, int timeoutMs) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        // The text must be absent from every row of the same snapshot. A capture with no rows
        // counts as gone.
        bool seen = false;
        for (const auto& line : capture()) {
            seen = seen || line.find(text) != std::string::npos;
        }
        if (!seen) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
}

bool TmuxSession::waitForExit(int timeoutMs) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        if (value("#{pane_dead}") == "1") {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
}

// While the program runs, the format is empty, stoi throws, and the result is -1.
int TmuxSession::exitStatus() const {
    const std::string out = value("#{pane_dead_status}");
    try {
        return std::stoi(out);
    } catch (...) {
        return -1;
    }
}

int TmuxSession::panePid() const {
    const std::string out = value("#{pane_pid}");
    try {
        return std::stoi(out);
    } catch (...) {
        return -1;
    }
}

std::pair<int, int> TmuxSession::cursor() const {
    // The row comes first in the format, to match the returned pair; tmux counts both from 0.
    const std::string out = tmux("display-message -p -t " + name_ + " '#{cursor_y} #{cursor_x}'");
    std::istringstream in(out);
    int row = -1, column = -1;
    in >> row >> column;
    return {row, column};
}

void TmuxSession::resize(int width, int height) {
    tmux("resize-window -t " + name_ + " -x " + std::to_string(width) + " -y " +
         std::to_string(height));
}

} // namespace e2e
