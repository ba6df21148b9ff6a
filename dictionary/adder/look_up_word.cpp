#include "dictionary/adder/look_up_word.h"

#include "dictionary/adder/add_to_list.h"
#include "dictionary/adder/known_words.h"
#include "model/wordlist/list_lock.h"
#include "model/wordlist/wordlist.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/video.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace adder {

namespace {

// A list found in memory is looked at again on disk when this much time has passed since
// its last look, or after any answer was read: another program can change it meanwhile.
constexpr auto recheckAfter = std::chrono::milliseconds(2);
constexpr char alreadyThere[] = "... already there.";
// The clock is read once every so many look-ups.
constexpr unsigned clockEvery = 32;

struct ListInRun {
    KnownList known;
    std::uint64_t checkedInRound = 0;
    std::chrono::steady_clock::time_point checkedAt{};
};

std::array<ListInRun, model::longestWord + 1> lists;
// Advanced at every answer read: every list is looked at again after one.
std::uint64_t answerRound = 1;
unsigned lookUps = 0;
std::chrono::steady_clock::time_point clockRead{};

bool needsLook(const ListInRun& list) {
    if (++lookUps % clockEvery == 0) {
        clockRead = std::chrono::steady_clock::now();
    }
    return !list.known.loaded || list.checkedInRound != answerRound ||
           clockRead - list.checkedAt >= recheckAfter;
}

ListState look(ListInRun& list, const char* name, int length) {
    const ListState state = refreshList(list.known, name, length);
    list.checkedInRound = answerRound;
    clockRead = std::chrono::steady_clock::now();
    list.checkedAt = clockRead;
    return state;
}

// The offer and the answer, with the list's lock held (when the list is a file that can be
// locked at all).
LookUpResult offer(ListInRun& list, const char* listName, std::string_view word) {
    platform::consoleWrite(".... Not in dictionary.  Add it y/n?");
    platform::ringBell();
    // A question that cannot be shown is not asked: no word is added unseen.
    if (!platform::consoleFlush()) {
        return LookUpResult::OutputFailed;
    }
    const int key = platform::readConsoleByte();
    ++answerRound;
    if (key < 0) {
        platform::consoleWrite("\n*** No more answers: standard input has ended - aborting "
                               "process.");
        return LookUpResult::AnswersEnded;
    }
    if (key != 'y') {
        return LookUpResult::Done;
    }
    if (!addToList(listName, word.data())) {
        platform::consolePrintf("      UNABLE TO ADD TO %s", listName);
        list.known.loaded = false;
        return LookUpResult::AppendFailed;
    }
    noteAppended(list.known, word, listName);
    platform::consolePrintf("      ADDED TO %s", listName);
    return LookUpResult::Done;
}

} // namespace

LookUpResult lookUpWord(const char* word, int length) {
    if (length < model::shortestWord || length > model::longestWord) {
        return LookUpResult::Done;
    }
    const char* listName = model::wordListName(length);
    const std::string_view wanted(word, static_cast<std::size_t>(length));
    // The line starts with the word and three blanks; a word found at once is one write.
    const auto letters = static_cast<std::size_t>(length);
    std::array<char, 1 + model::longestWord + 3 + sizeof alreadyThere> line;
    line[0] = '\n';
    std::memcpy(line.data() + 1, word, letters);
    std::memcpy(line.data() + 1 + letters, "   ", 4);
    ListInRun& list = lists[length];
    const bool present = !needsLook(list) || look(list, listName, length) == ListState::Current;
    if (present && listHolds(list.known, wanted)) {
        std::memcpy(line.data() + 1 + letters + 3, alreadyThere, sizeof alreadyThere);
        platform::consoleWrite(line.data());
        return LookUpResult::Done;
    }
    platform::consoleWrite(line.data());
    if (!present) {
        platform::consoleWrite("PROBLEM");
        return LookUpResult::MissingList;
    }
    // Not found: look again with the lock held, then ask and append under it.
    model::ListLock lock;
    const model::ListLockResult locked =
        model::lockList(listName, lock, model::listLockWaitMilliseconds);
    if (locked == model::ListLockResult::InUse) {
        platform::consolePrintf("%s IS IN USE BY ANOTHER PROGRAM - aborting process.", listName);
        return LookUpResult::ListInUse;
    }
    if (locked == model::ListLockResult::Missing || locked == model::ListLockResult::Failed ||
        look(list, listName, length) == ListState::Missing) {
        model::unlockList(lock);
        platform::consoleWrite("PROBLEM");
        return LookUpResult::MissingList;
    }
    LookUpResult result = LookUpResult::Done;
    if (listHolds(list.known, wanted)) {
        platform::consoleWrite(alreadyThere);
    } else {
        result = offer(list, listName, wanted);
    }
    model::unlockList(lock);
    return result;
}

} // namespace adder
