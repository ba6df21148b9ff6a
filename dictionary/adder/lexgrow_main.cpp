// lexgrow FILE: looks up every word of the text in the word list of its length and offers
// each missing one for addition.
#include "dictionary/adder/scan_text.h"
#include "platform/console.h"
#include "platform/dos_file.h"
#include "platform/keyboard.h"
#include "platform/shown_name.h"
#include "platform/terminal.h"
#include "platform/video.h"
#include "screen/screen.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Exit statuses: the whole text scanned (or the usage text shown), a failure, and the
// answers ended before the text did.
constexpr int wholeTextStatus = 0;
constexpr int failedStatus = 1;
constexpr int answersEndedStatus = 2;

// The scan of the text, and its exit status. A run whose output could not be written
// fails, whatever else it did: its questions and reports were not seen.
int scanFile(platform::DosFile& text) {
    platform::setKeySource(&platform::streamKeySource());
    const adder::ScanEnd end = adder::scanText(text);
    if (!platform::consoleFlush()) {
        std::fprintf(stderr, "lexgrow: standard output cannot be written (%s)\n",
                     std::strerror(errno));
        return failedStatus;
    }
    switch (end) {
    case adder::ScanEnd::WholeText:
        return wholeTextStatus;
    case adder::ScanEnd::AnswersEnded:
        return answersEndedStatus;
    case adder::ScanEnd::OutputFailed:
    case adder::ScanEnd::Failed:
        break;
    }
    return failedStatus;
}

} // namespace

int main(int argc, char** argv) {
    platform::resetVideo();
    screen::clearScreen();
    int status = wholeTextStatus;
    if (argc != 2) {
        platform::consoleWrite("\nUsage LEXGROW filename\n");
        platform::consoleWrite("\nwhere filename is a standard, unformatted, text file.\n\n");
        platform::ringBell();
    } else {
        platform::DosFile text;
        if (!platform::dosOpenRead(text, argv[1])) {
            const int reason = errno;
            platform::consoleWrite("\n*** File ");
            platform::consoleWrite(
                platform::shownName(argv[1], platform::outputIsTerminal()).c_str());
            if (platform::dosNameMissing(reason)) {
                platform::consoleWrite(" does not exist - aborting process.\n\n");
            } else {
                platform::consolePrintf(" cannot be read (%s) - aborting process.\n\n",
                                        std::strerror(reason));
            }
            platform::ringBell();
            status = failedStatus;
        } else {
            status = scanFile(text);
            platform::dosClose(text);
        }
    }
    platform::consoleFlush();
    return status;
}
