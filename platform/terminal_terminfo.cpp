// The current terminfo entry's strings, and their output with the padding processed: tputs
// turns delay marks such as $<5> into pad characters or nothing, as the entry says.
#include "platform/terminal_internal.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace platform::detail {
namespace {

// Where the padded bytes go; tputs calls back one character at a time.
char* target = nullptr;
std::size_t targetCapacity = 0;
std::size_t* targetLength = nullptr;
bool targetOverflow = false;

// The callback gets nothing but the character, so the destination comes from the variables above;
// appendPadded sets them for one tputs call at a time. Characters past the capacity are counted as
// overflow and not stored.
int intoBuffer(int c) {
    if (*targetLength < targetCapacity) {
        target[(*targetLength)++] = static_cast<char>(c);
    } else {
        targetOverflow = true;
    }
    return c;
}

int intoStream(int c) {
    return std::fputc(c, stdout);
}

} // namespace

Terminfo loadTerminfo() {
    static const Terminfo loaded = [] {
        const char* term = std::getenv("TERM");
        if (term == nullptr || term[0] == '\0') {
            return Terminfo::NoTermType;
        }
        int status = 0;
        // Passing a status pointer makes setupterm return on failure instead of printing a message
        // and ending the program.
        if (setupterm(term, STDOUT_FILENO, &status) == OK) {
            return Terminfo::Loaded;
        }
        return status == -1 ? Terminfo::NoDatabase : Terminfo::Unknown;
    }();
    return loaded;
}

const char* terminfoString(const char* name) {
    // The entry can be gone although loadTerminfo still answers Loaded, because startTerminal
    // deletes it before newterm loads its own.
    if (cur_term == nullptr) {
        return nullptr;
    }
    const char* value = tigetstr(name);
    // tigetstr returns -1 cast to a pointer for a name that is not a string capability, and null
    // for one the entry lacks; callers see null for both.
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) {
        return nullptr;
    }
    return value;
}

bool appendPadded(char* buffer, std::size_t capacity, std::size_t& length, const char* text) {
    if (text == nullptr || text[0] == '\0') {
        return true;
    }
    const std::size_t before = length;
    target = buffer;
    targetCapacity = capacity;
    targetLength = &length;
    targetOverflow = false;
    tputs(text, 1, intoBuffer);
    const bool fitted = !targetOverflow;
    if (!fitted) {
        // All or nothing: with length 508, capacity 512 and six bytes to add, four are stored,
        // then length returns to 508 and the next append overwrites them.
        length = before;
    }
    target = nullptr;
    targetLength = nullptr;
    return fitted;
}

void putPadded(const char* text) {
    if (text != nullptr && text[0] != '\0') {
        tputs(text, 1, intoStream);
    }
}

void writePadded(const char* text) {
    char bytes[1024];
    std::size_t length = 0;
    // Text that expands past 1024 bytes is not written at all, so no partial sequence reaches the
    // terminal.
    if (appendPadded(bytes, sizeof bytes, length, text)) {
        writeToTerminal(bytes, length);
    }
}

void streamClearScreen() {
    if (loadTerminfo() == Terminfo::Loaded) {
        putPadded(terminfoString("clear"));
        std::fflush(stdout);
    }
}

void streamPlaceCursor(int row, int column) {
    if (loadTerminfo() != Terminfo::Loaded) {
        return;
    }
    if (const char* move = terminfoString("cup"); move != nullptr) {
        putPadded(tiparm(move, row, column));
        std::fflush(stdout);
    }
}

} // namespace platform::detail
