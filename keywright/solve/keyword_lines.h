// The lines that name the keyed alphabet of a reading's key, printed after its key line.
#pragma once

#include "solver/keyed_alphabet.h"

#include <optional>
#include <string>
#include <vector>

namespace solve {

// Most keyed alphabets shown for one key; more means the key cannot tell them apart.
constexpr std::size_t mostKeywordLines = 3;

// One line per keyed alphabet the key fits (of the one kind when only is given), such as
// "keyword: K2 SUBSTITUTION (alphabet SUBTIONACDEFGHJKLMPQRVWXYZ; key in full ...)"; none
// when it fits none.
std::vector<std::string> keywordLines(const solver::PlainKey& key,
                                      std::optional<solver::KeyedKind> only = std::nullopt);

} // namespace solve
