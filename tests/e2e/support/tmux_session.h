// The workbench in a detached tmux session of 80x25, for end-to-end tests: keys sent by
// name, the pane captured as text or with its attributes. Each session has a tmux server of
// its own, whose socket lies in a temporary folder of its own, removed with the session.
#pragma once

#include <string>
#include <vector>

namespace e2e {

class TmuxSession {
  public:
    // Starts command (run by sh -c) in dir, with LC_ALL=C.UTF-8 and the given TERM.
    TmuxSession(const std::string& dir, const std::string& command,
                const std::string& term = "xterm-256color", int width = 80, int height = 25);
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // Keys by tmux name ("F1", "S-F1", "Space", "Enter", "Escape", "a", ...), one after another.
    void sendKeys(const std::vector<std::string>& keys);
    // Literal text, each character one key.
    void typeText(const std::string& text);
    // Raw bytes, all in one go (send-keys -H): what some terminal sends for a key.
    void sendBytes(const std::string& bytes);
    // The pane's rows as text (no attributes), one string per row.
    std::vector<std::string> capture() const;
    // The pane with escape sequences for attributes (capture-pane -e).
    std::string captureWithAttributes() const;
    std::string row(int index) const;
    // Waits until some row contains text (at most timeoutMs); false on timeout.
    bool waitFor(const std::string& text, int timeoutMs = 5000) const;
    // Waits until no row contains text.
    bool waitForGone(const std::string& text, int timeoutMs = 5000) const;
    // Waits until the program has ended (the pane is dead); false on timeout.
    bool waitForExit(int timeoutMs = 5000) const;
    // The exit status of the ended program, or -1.
    int exitStatus() const;
    // The pid of the program in the pane.
    int panePid() const;
    // The cursor position (row, column) of the pane.
    std::pair<int, int> cursor() const;
    void resize(int width, int height);
    // A tmux format of this session's pane ("#{alternate_on}", "#{cursor_flag}", ...),
    // without the line end.
    std::string value(const std::string& format) const;
    // Runs a tmux command for this session and returns its output.
    std::string tmux(const std::string& arguments) const;
    const std::string& name() const { return name_; }

  private:
    std::string name_;
    std::string folder_; // the folder of the server's socket
    std::string socket_;
};

// True when tmux can be run here.
bool haveTmux();

// Runs a shell command and returns its standard output.
std::string shellOutput(const std::string& command);

} // namespace e2e
