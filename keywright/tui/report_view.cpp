// A report in a panel beside the cursor's line, scrolled to the state's place in it.
#include "keywright/tui/report_panel.h"
#include "keywright/tui/views.h"

#include <algorithm>

namespace tui {

namespace {

struct ReportBox {
    PanelArea area;
    int left = 1;
    int columns = 0;
    int inside = 0; // rows of lines
};

ReportBox reportBox(const WorkbenchState& state) {
    ReportBox box;
    box.area = panelAreaBesideCursor(state);
    // With left at 1, this leaves one column free on either side of the box.
    box.columns = state.screen.width - 2;
    // A box of 10 rows shows 7 lines. The floor of 1 keeps the count positive in a very low
    // window, since it is later converted to an unsigned size.
    box.inside = std::max(box.area.rows - 3, 1); // the frame and the line of keys
    return box;
}

} // namespace

std::size_t lastReportScroll(const WorkbenchState& state) {
    const ReportBox box = reportBox(state);
    // Builds the whole panel just to count its lines. The width must be the one drawReport uses,
    // or the scroll limit would not match the lines drawn.
    const std::size_t lines = reportPanel(state, state.report, box.columns - 4).lines.size();
    const std::size_t inside = box.inside;
    return lines > inside ? lines - inside : 0;
}

void drawReport(const WorkbenchState& state, CellGrid& grid) {
    const ReportBox box = reportBox(state);
    const PanelArea area = box.area;
    const int left = box.left;
    const int columns = box.columns;
    const ReportPanel panel = reportPanel(state, state.report, columns - 4);
    drawBox(grid, area.top, left, area.rows, columns, panel.title);
    const int inside = box.inside;
    const std::size_t lines = panel.lines.size();
    const std::size_t lastTop =
        lines > static_cast<std::size_t>(inside) ? lines - static_cast<std::size_t>(inside) : 0;
    // The stored scroll may lie past the end once a key or a new window size has shortened the
    // report; the state is const here, so only the drawing is held back.
    const std::size_t top = std::min(state.reportScroll, lastTop);
    for (int i = 0; i < inside && top + static_cast<std::size_t>(i) < lines; ++i) {
        grid.putText(area.top + 1 + i, left + 2, panel.lines[top + static_cast<std::size_t>(i)],
                     Style::Panel, columns - 4);
    }
    std::string keys = "F1-F8 reports  Esc closes";
    if (lines > static_cast<std::size_t>(inside)) {
        keys = "Up/Down scroll  " + keys + "  (lines " + std::to_string(top + 1) + "-" +
               std::to_string(std::min(lines, top + static_cast<std::size_t>(inside))) + " of " +
               std::to_string(lines) + ")";
    }
    // The frame's bottom edge is at area.rows - 1, so the keys go on the row just above it.
    grid.putText(area.top + area.rows - 2, left + 2, keys, Style::PanelChosen, columns - 4);
}

} // namespace tui
