// The reports of the kit (Ideas, Total, All, First, Last, Single, Vowels, Data) as panels of
// text lines for the workbench: their figures come from the model, their lines from here.
#pragma once

#include <string>
#include <vector>

namespace tui {

struct WorkbenchState;

enum class Report { Ideas, Total, All, First, Last, Single, Vowels, Data };

constexpr int reportCount = 8;

struct ReportPanel {
    std::string title;
    std::vector<std::string> lines;
};

// The report's panel for the state's text and key, its lines at most width columns.
ReportPanel reportPanel(const WorkbenchState& state, Report report, int width);

// Entries set out in columns, filled top to bottom and then left to right, as many columns
// as fit in width with gap blanks between them. Every entry is padded to the widest.
std::vector<std::string> arrangeInColumns(const std::vector<std::string>& entries, int width,
                                          int gap);

} // namespace tui
