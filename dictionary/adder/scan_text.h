// Cutting the text into words (maximal runs of letters, in capitals) and looking each up.
#pragma once

#include "platform/dos_file.h"

namespace adder {

// Reads text to its end, looking up every word. Returns the exit status: 0 when the text
// was scanned to its end or the answers ended, 1 when a word list was missing or could not
// be added to.
int scanText(platform::DosFile& text);

} // namespace adder
