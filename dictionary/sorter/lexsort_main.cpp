// lexsort NAME: sorts the word list NAME.DCT in place, keeping the old version as NAME.BAK.
#include "dictionary/sorter/sort_word_list.h"
#include "platform/console.h"
#include "platform/video.h"
#include "screen/screen.h"

int main(int argc, char** argv) {
    platform::resetVideo();
    screen::clearScreen();
    screen::setCursor(0, 0);
    int status = 1;
    if (argc < 2) {
        platform::consoleWrite("Please supply source filename without DCT extension.");
    } else if (argc > 2) {
        platform::consoleWrite("Too many filenames");
    } else {
        status = sorter::sortWordList(argv[1]);
    }
    platform::consoleFlush();
    return status;
}
