// A text's letters alone, in groups of five, as a patristocrat is printed.
#pragma once

#include "model/letters.h"

#include <string>

namespace testing_support {

inline std::string inGroupsOfFive(const std::string& text) {
    std::string out;
    int inGroup = 0;
    for (const char c : text) {
        if (!model::isLetter(c)) {
            continue;
        }
        if (inGroup == 5) {
            out += ' ';
            inGroup = 0;
        }
        out += c;
        ++inGroup;
    }
    return out;
}

} // namespace testing_support
