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
#include <cstring>

int main(int argc, char** argv) {
    platform::resetVideo();
    screen::clearScreen();
    int status = 0;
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
            status = 1;
        } else {
            platform::setKeySource(&platform::streamKeySource());
            status = adder::scanText(text);
            platform::dosClose(text);
        }
    }
    platform::consoleFlush();
    return status;
}
