// The eight reports (Ideas, Total, All, First, Last, Single, Vowels, Data) as JSON figures for
// the page, which sets them out as tables and the letter frequencies as a bar chart beside
// English. The figures are the model's, as the terminal workbench shows them.
#pragma once

#include "model/key.h"
#include "model/letter_statistics.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string_view>

namespace web {

constexpr std::array<std::string_view, 8> reportNames = {"ideas", "total",  "all",    "first",
                                                         "last",  "single", "vowels", "data"};

// The figures of the report of that name; none for a name that is no report.
std::optional<nlohmann::json> reportFigures(std::string_view name,
                                            const model::LetterStatistics& statistics,
                                            const model::KeyTable& key);

} // namespace web
