// The real terminal as a full-window face uses it, through curses: taken over for the whole
// window (keys raw, flow control off so that Ctrl-S and Ctrl-Q arrive, mouse clicks reported
// where the terminal can), a grid of cells sent where it changed, keys read by the
// platform's key decoder, and the terminal given back in good order on every way out:
// stop(), exit, and the signals that end or stop the program.
#pragma once

#include "platform/cell_grid.h"
#include "platform/cell_presenter.h"
#include "platform/key_decoder.h"
#include "platform/key_event.h"
#include "platform/key_events.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

namespace platform {

// The terminal's colours, in curses' order; Default is the terminal's own.
enum class Colour : std::int8_t {
    Default = -1,
    Black,
    Red,
    Green,
    Yellow,
    Blue,
    Magenta,
    Cyan,
    White
};

// The looks a cell may have beside its colours.
namespace looks {
constexpr std::uint8_t bold = 1, dim = 2, underline = 4, reverse = 8;
} // namespace looks

// The colours of a face's palette entry.
struct ColourPair {
    Colour foreground = Colour::Default;
    Colour background = Colour::Default;
};

// How one cell is shown: its colours (0 the terminal's own, n the face's palette entry n) and
// its looks.
struct CellLook {
    std::uint8_t colours = 0;
    std::uint8_t looks = 0;
    bool operator==(const CellLook&) const = default;
};

class WindowTerminal {
  public:
    WindowTerminal() = default;
    ~WindowTerminal() { stop(); }
    WindowTerminal(const WindowTerminal&) = delete;
    WindowTerminal& operator=(const WindowTerminal&) = delete;

    // False when the terminal cannot be used. The palette's entries are the colours of the
    // cells' looks 1, 2 ... where the terminal shows colours.
    bool start(std::span<const ColourPair> palette);
    void stop();

    // True when the terminal shows colours (known once started).
    bool colours() const { return colours_; }
    // The window's size (columns, rows).
    std::pair<int, int> size() const;
    // Sends the cells of grid that differ from what the terminal shows, and puts the
    // terminal's cursor at cursor (row, column; hidden when none).
    void present(const CellGrid<CellLook>& grid, std::optional<std::pair<int, int>> cursor);
    // Waits until a key can be read or wakeFd becomes readable (which is then drained).
    void wait(int wakeFd);
    // The next key already typed, or none; Resize when the window changed its size or the
    // program continued after a stop.
    std::optional<KeyEvent> readKey();

  private:
    bool started_ = false;
    bool colours_ = false;
    bool inputEnded_ = false;
    // When what the decoder holds (a lone Esc, so far) is taken as it stands: set when the
    // hold is first waited on, so that wake-ups meanwhile never put it off.
    std::optional<std::chrono::steady_clock::time_point> holdEnds_;
    CellPresenter<CellLook> presenter_;
    KeyDecoder decoder_;
    KeyEvents events_{decoder_};
};

} // namespace platform
