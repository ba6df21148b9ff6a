/*
 * Sets entries out column by column: the widest entry and the gap give the number of columns, that
 * gives the rows, and an entry's index modulo the rows gives its line.
 */
#include "keywright/tui/report_panel.h"

#include <algorithm>

namespace tui {

std::vector<std::string> arrangeInColumns(const std::vector<std::string>& entries, int width,
                                          int gap) {
    if (entries.empty()) {
        return {};
    }
    std::size_t entryWidth = 0;
    for (const std::string& entry : entries) {
        entryWidth = std::max(entryWidth, entry.size());
    }
    const std::size_t step = entryWidth + static_cast<std::size_t>(std::max(gap, 0));
    // The last column needs no gap after it, so one gap is added to the width: entries of 6 with
    // gap 3 in width 24 give 27 / 9 = 3 columns, which fill it exactly.
    const std::size_t room =
        static_cast<std::size_t>(std::max(width, 1)) + static_cast<std::size_t>(std::max(gap, 0));
    const std::size_t columns = std::max<std::size_t>(1, room / std::max<std::size_t>(step, 1));
    const std::size_t rows = (entries.size() + columns - 1) / columns;
    std::vector<std::string> lines(rows);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::string& line = lines[i % rows];
        if (!line.empty()) {
            line.append(step - entryWidth, ' ');
        }
        line += entries[i];
        // Only an entry with a neighbour to its right is padded, so lines end without added
        // blanks.
        if (i + rows < entries.size()) {
            line.append(entryWidth - entries[i].size(), ' ');
        }
    }
    return lines;
}

} // namespace tui
