#include "workbench/reports/suggestions.h"

// Per cent of each letter a..z in ordinary English text; the 26 values add up to 100.00.
const std::array<float, 26> englishFrequency = {
    8.05f, 1.53f, 3.10f, 3.97f, 12.50f, 2.31f, 1.95f, 5.42f, 7.29f, 0.16f, 0.66f, 4.14f, 2.54f,
    7.10f, 7.60f, 2.02f, 0.11f, 6.13f,  6.55f, 9.25f, 2.72f, 1.00f, 1.88f, 0.20f, 1.72f, 0.10f};
