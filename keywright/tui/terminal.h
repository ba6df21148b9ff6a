// The real terminal, through curses: taken over for the whole window (keys raw, flow control
// off so that Ctrl-S and Ctrl-Q arrive, mouse clicks reported where the terminal can), the
// grid sent cell by cell where it changed, keys read and decoded, and the terminal given
// back in good order on every way out: stop(), exit, and the signals that end the program.
#pragma once

#include "keywright/tui/cell_grid.h"
#include "keywright/tui/key_event.h"

#include <optional>
#include <utility>

namespace tui {

class Terminal {
  public:
    Terminal() = default;
    ~Terminal() { stop(); }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // False when the terminal cannot be used.
    bool start();
    void stop();

    // The window's size (columns, rows).
    std::pair<int, int> size() const;
    // Sends the cells of grid that differ from what the terminal shows, and puts the
    // terminal's cursor at cursor (hidden when none).
    void present(const CellGrid& grid, std::optional<std::pair<int, int>> cursor);
    // Waits until a key can be read or wakeFd becomes readable (which is then drained).
    void wait(int wakeFd);
    // The next key already typed, or none.
    std::optional<KeyEvent> readKey();

  private:
    bool started_ = false;
    CellGrid shown_;
    bool fullRedraw_ = true;
};

} // namespace tui
