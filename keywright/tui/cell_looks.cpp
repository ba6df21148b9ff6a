/*
 * Translates the workbench's styles into what a terminal can show: a palette entry and attributes
 * such as bold or reverse. lookOf decides for one style, and lookGrid applies it to each cell of a
 * drawn grid. The numbers lookOf gives out are places in the palette, so the enumeration and the
 * colour table must be changed together. Without colours the entry is 0 throughout and the
 * attributes alone tell styles apart.
 */
#include "keywright/tui/cell_looks.h"

namespace tui {
namespace {

using platform::CellLook;
using platform::Colour;
namespace looks = platform::looks;

// The palette's entries, from 1.
enum Colours : std::uint8_t {
    // Counting starts at 1 because lookOf uses 0 for a look without a palette entry.
    plainColours = 1,
    unknownColours,
    sameColours,
    trialColours,
    labelColours,
    warningColours,
    panelColours,
    titleColours,
};

// In the order of the enumeration above, one pair for each entry: plainColours, 1, is the first
// pair, green, and titleColours, 8, is the last. A pair put in the middle shifts the colours of
// all after it.
constexpr platform::ColourPair thePalette[] = {
    {Colour::Green, Colour::Default},  {Colour::Default, Colour::Default},
    {Colour::Yellow, Colour::Default}, {Colour::Cyan, Colour::Default},
    {Colour::Cyan, Colour::Default},   {Colour::Red, Colour::Default},
    {Colour::White, Colour::Blue},     {Colour::Black, Colour::Cyan},
};

} // namespace

std::span<const platform::ColourPair> palette() {
    return thePalette;
}

CellLook lookOf(Style style, bool colours) {
    // Without colours, the coloured bars are shown in reverse.
    const std::uint8_t bar = colours ? 0 : looks::reverse;
    const auto colour = [colours](Colours entry) {
        return colours ? static_cast<std::uint8_t>(entry) : std::uint8_t{0};
    };
    switch (style) {
    case Style::Normal:
    case Style::Status:
        return {0, 0};
    case Style::Title:
        return {colour(titleColours), bar};
    case Style::Cipher:
        return {0, looks::bold};
    case Style::Plain:
        return {colour(plainColours), looks::bold};
    case Style::Unknown:
        return {colour(unknownColours), looks::dim};
    case Style::Same:
    case Style::SamePlain:
        // The underline keeps these apart from Plain when there are no colours, as both are bold.
        return {colour(sameColours), looks::bold | looks::underline};
    case Style::Cursor:
    case Style::PanelChosen:
        return {0, looks::reverse | looks::bold};
    case Style::Trial:
        return {colour(trialColours), looks::bold};
    case Style::Label:
        return {colour(labelColours), 0};
    case Style::Warning:
        return {colour(warningColours), looks::bold};
    case Style::KeysLine:
        return {0, looks::reverse};
    case Style::Panel:
        return {colour(panelColours), bar};
    case Style::Notice:
        return {0, looks::bold};
    }
    return {0, 0};
}

void lookGrid(const CellGrid& grid, bool colours, platform::CellGrid<CellLook>& shown) {
    // Resized only when the sizes differ; old contents do not matter, since the loops below write
    // every cell.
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
