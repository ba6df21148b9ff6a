// F1-F8: the kit's reports in a panel beside the cursor's line. While a report is open,
// Esc closes it, F1-F8 change it, Up/Down and PgUp/PgDn scroll it, and every other key
// works on the text as usual, the report following the key.
#include "keywright/tui/commands.h"
#include "keywright/tui/report_panel.h"
#include "keywright/tui/views.h"

#include <algorithm>

namespace tui {
namespace {

constexpr int firstReportKey = 1; // F1, Ideas
constexpr int lastReportKey = 8;  // F8, Data
constexpr std::size_t pageLines = 5;

} // namespace

void openReportCommand(WorkbenchState& state, const KeyEvent& key) {
    if (key.number < firstReportKey || key.number > lastReportKey) {
        return;
    }
    state.report = static_cast<Report>(key.number - firstReportKey);
    state.reportScroll = 0;
    if (state.mode != Mode::Report) {
        // The cursor's line goes to the top of the text, the report below it.
        state.top = cursorRow(state);
    }
    state.mode = Mode::Report;
}

bool reportTakesKey(const KeyEvent& key) {
    switch (key.kind) {
    case KeyKind::Escape:
    case KeyKind::Up:
    case KeyKind::Down:
    case KeyKind::PageUp:
    case KeyKind::PageDown:
    case KeyKind::Function:
        return true;
    default:
        return false;
    }
}

void reportKey(WorkbenchState& state, const KeyEvent& key) {
    std::size_t& scroll = state.reportScroll;
    switch (key.kind) {
    case KeyKind::Escape:
        state.mode = Mode::Text;
        followCursor(state);
        break;
    case KeyKind::Up:
        scroll = scroll > 0 ? scroll - 1 : 0;
        break;
    case KeyKind::Down:
        scroll = std::min(scroll + 1, lastReportScroll(state));
        break;
    case KeyKind::PageUp:
        scroll = scroll > pageLines ? scroll - pageLines : 0;
        break;
    case KeyKind::PageDown:
        scroll = std::min(scroll + pageLines, lastReportScroll(state));
        break;
    case KeyKind::Function:
        openReportCommand(state, key);
        break;
    default:
        break;
    }
}

} // namespace tui
