#include "dictionary/adder/look_up_word.h"

#include "dictionary/adder/add_to_list.h"
#include "dictionary/wordlist/wordlist.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/video.h"

#include <array>
#include <cstring>

namespace {

constexpr int entryField = 40;

// True when the list holds an entry equal to word, case included.
bool listHolds(platform::DosFile& list, const char* word, int length) {
    std::array<char, entryField> entry{};
    while (readWordEntry(list, length, entry.data())) {
        if (std::strcmp(entry.data(), word) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

LookUpResult lookUpWord(const char* word, int length) {
    if (length < shortestWord || length > longestWord) {
        return LookUpResult::Done;
    }
    platform::consolePrintf("\n%s   ", word);
    const char* listName = wordListName(length);
    platform::DosFile list;
    if (!platform::dosOpenRead(list, listName)) {
        platform::consoleWrite("PROBLEM");
        return LookUpResult::MissingList;
    }
    const bool found = listHolds(list, word, length);
    platform::dosClose(list);
    if (found) {
        platform::consoleWrite("... already there.");
        return LookUpResult::Done;
    }
    platform::consoleWrite(".... Not in dictionary.  Add it y/n?");
    platform::ringBell();
    platform::consoleFlush();
    const int key = platform::readConsoleByte();
    if (key < 0) {
        return LookUpResult::AnswersEnded;
    }
    if (key != 'y') {
        return LookUpResult::Done;
    }
    if (!addToList(listName, word)) {
        platform::consolePrintf("      UNABLE TO ADD TO %s", listName);
        return LookUpResult::AppendFailed;
    }
    platform::consolePrintf("      ADDED TO %s", listName);
    return LookUpResult::Done;
}
