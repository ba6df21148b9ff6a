// Cutting the text into words (maximal runs of letters, in capitals) and looking each up.
#pragma once

#include "platform/dos_file.h"

namespace adder {

enum class ScanEnd {
    WholeText,    // the text was scanned to its end
    AnswersEnded, // standard input ended while a word waited for its answer
    OutputFailed, // standard output could not be written before a question
    Failed,       // a word list was missing, in use or could not be added to
};

// Reads text to its end, looking up every word, or up to the look-up that ended the run.
ScanEnd scanText(platform::DosFile& text);

} // namespace adder
