#include "keywright/tui/cell_looks.h"

namespace tui {
namespace {

using platform::CellLook;
using platform::Colour;
namespace looks = platform::looks;

constexpr Colour none = Colour::Default;

CellLook look(std::uint8_t bits, Colour foreground = none, Colour background = none) {
    return CellLook{foreground, background, bits};
}

} // namespace

CellLook lookOf(Style style, bool colours) {
    // Without colours, the coloured bars are shown in reverse.
    const std::uint8_t bar = colours ? 0 : looks::reverse;
    const auto colour = [colours](Colour c) { return colours ? c : none; };
    switch (style) {
    case Style::Normal:
    case Style::Status:
        return look(0);
    case Style::Title:
        return look(bar, colour(Colour::Black), colour(Colour::Cyan));
    case Style::Cipher:
        return look(looks::bold);
    case Style::Plain:
        return look(looks::bold, colour(Colour::Green));
    case Style::Unknown:
        return look(looks::dim);
    case Style::Same:
    case Style::SamePlain:
        return look(looks::bold | looks::underline, colour(Colour::Yellow));
    case Style::Cursor:
    case Style::PanelChosen:
        return look(looks::reverse | looks::bold);
    case Style::Trial:
        return look(looks::bold, colour(Colour::Cyan));
    case Style::Label:
        return look(0, colour(Colour::Cyan));
    case Style::Warning:
        return look(looks::bold, colour(Colour::Red));
    case Style::KeysLine:
        return look(looks::reverse);
    case Style::Panel:
        return look(bar, colour(Colour::White), colour(Colour::Blue));
    case Style::Notice:
        return look(looks::bold);
    }
    return look(0);
}

void lookGrid(const CellGrid& grid, bool colours, platform::CellGrid<CellLook>& shown) {
    if (shown.width() != grid.width() || shown.height() != grid.height()) {
        shown.resize(grid.width(), grid.height());
    }
    for (int row = 0; row < grid.height(); ++row) {
        for (int column = 0; column < grid.width(); ++column) {
            const Cell& cell = grid.at(row, column);
            shown.put(row, column, cell.glyph, lookOf(cell.style, colours));
        }
    }
}

} // namespace tui
