// The lengths of the words the kit's dictionary holds, one word list per length.
#pragma once

namespace model {

constexpr int shortestWord = 2;
constexpr int longestWord = 18;

} // namespace model
