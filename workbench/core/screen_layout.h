// The workbench's screen vocabulary: the attribute bytes, the rows and columns that several
// screens share, and the two cursor shapes.
#pragma once

namespace workbench {

namespace attribute {
constexpr int normal = 7;        // light grey on black
constexpr int highlight = 10;    // light green: frame, key letters, decipherment, menu
constexpr int reverse = 112;     // black on light grey: waits and the title box
constexpr int errorNotice = 224; // blinking black on yellow
constexpr int startNotice = 240; // blinking black on white
} // namespace attribute

// The command line at the bottom of every screen: prompts, offers, notices and waits.
constexpr int commandRow = 23;
constexpr int lastColumn = 79;
// The main screen's frame leaves columns 1..78 inside it.
constexpr int firstInsideColumn = 1;
constexpr int lastInsideColumn = 78;

} // namespace workbench
